#!/usr/bin/env sh
# The package names of debian/control's Build-Depends, one a line, without versions, build
# profiles and debhelper-compat (debhelper's own, needed only by the package build).
sed -n '/^Build-Depends:/,/^[^ ]/{s/^Build-Depends://;/^[^ ]/d;p;}' "$(dirname "$0")/../debian/control" |
    tr ',' '\n' | sed 's/[(<].*//' | tr -d ' ' | grep -v -e '^debhelper-compat$' -e '^$'
