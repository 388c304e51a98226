#!/usr/bin/env bash
# folders_test.sh COMMON_SH: scripts/run makes the folder of the user's copy of the sample as the program makes its own.
set -uo pipefail
source "$1"
nobody=65534  # another user of the machine, whom every system has
if [ "$(id -u)" != 0 ]; then
    echo "another user's links can only be made by root" >&2
    exit 77
fi
shared=$(mktemp -d)
trap 'rm -rf "$shared"' EXIT
chmod 1777 "$shared"
mkdir "$shared/theirs" && chown "$nobody:$nobody" "$shared/theirs"
failures=0

# expect OUTCOME FOLDER: made (the folder is there afterwards) or refused (nothing is made, and the cause is told).
expect() {
    local said
    if said=$(make_folder_as_saves_do "$2" 2>&1); then
        [ "$1" = made ] && [ -d "$2" ] && return
    else
        [ "$1" = refused ] && [ -n "$said" ] && [ -z "$(ls -A "$shared/theirs")" ] && return
    fi
    echo "FAILED: $2 should be $1 (said: $said)" >&2
    failures=$((failures + 1))
}

ln -s "$shared/theirs" "$shared/home" && chown -h "$nobody:$nobody" "$shared/home"
expect refused "$shared/home/talmiro/examples"
ln -s "$shared/theirs/gone" "$shared/mine-gone"
expect refused "$shared/mine-gone/examples"
ln -s "$shared/theirs/../mine" "$shared/way" && chown -h "$nobody:$nobody" "$shared/way"
expect refused "$shared/way/examples"
touch "$shared/file"
expect refused "$shared/file/examples"
mkdir "$shared/mine"
ln -s mine "$shared/own"
expect made "$shared/own/talmiro/examples"
[ -d "$shared/mine/talmiro/examples" ] || { echo "FAILED: the user's own link was not followed" >&2; failures=$((failures + 1)); }
expect made "$shared/plain/../plain2/examples"
exit $((failures > 0))
