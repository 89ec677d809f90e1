# The release's settings: packaging/release.conf (the app id, homepage, maintainer and
# screenshot address, placeholders until a real release) and the release history,
# packaging/changelog, whose newest entry must name the project's version. Gives
# CALDRANO_RELEASE_DATE (YYYY-MM-DD), CALDRANO_MAINTAINER ("Name <address>") and
# CALDRANO_SCREENSHOTS_URL to the metainfo and the manual page, and the defaults of
# CALDRANO_APP_ID and CALDRANO_MAKER_URL.
file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/release.conf _release REGEX "^[a-z_]+=")
foreach(_line IN LISTS _release)
    string(REGEX MATCH "^([a-z_]+)=(.*)$" _ "${_line}")
    set(_release_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
foreach(_key app_id homepage maintainer screenshots)
    if(NOT DEFINED _release_${_key})
        message(FATAL_ERROR "packaging/release.conf: no ${_key}=")
    endif()
endforeach()
set(CALDRANO_MAINTAINER "${_release_maintainer}")
set(CALDRANO_SCREENSHOTS_URL "${_release_screenshots}")

file(STRINGS ${CMAKE_SOURCE_DIR}/packaging/changelog _newest LIMIT_COUNT 1)
if(NOT _newest MATCHES "^${PROJECT_VERSION} \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
    message(FATAL_ERROR "packaging/changelog: the newest entry is not \"${PROJECT_VERSION} (YYYY-MM-DD)\"")
endif()
set(CALDRANO_RELEASE_DATE "${CMAKE_MATCH_1}")
