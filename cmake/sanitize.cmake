# -DCALDRANO_SANITIZE=ON: every target with AddressSanitizer (LeakSanitizer with it) and
# UndefinedBehaviorSanitizer; undefined behaviour stops the program instead of going on.
# scripts/sanitize.sh builds and runs the suite so, with the suppressions in sanitizers/.
option(CALDRANO_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CALDRANO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
