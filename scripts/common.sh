# Shared by run, test, bench and fuzz.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_missing_packages [PACKAGE...]: those of packages.txt and the ones named.
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(grep -v '^#' "$root/scripts/packages.txt") "$@"; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() (
    preset=$1
    shift
    cd "$root"
    install_missing_packages
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" --parallel "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" ${1:+--target "$@"}
)

# make_folder_as_saves_do FOLDER: makes FOLDER and those above it, a name at a time, on the way that the program's own
# saves take: a link in a folder that anyone may write and that has the sticky bit, such as /tmp, is followed only when
# it belongs to the user or to the folder's owner, and no folder is made where a link leads nowhere.
make_folder_as_saves_do() {
    local rest=$1 at=. name here target links=0 me folder_mode folder_owner link_owner
    me=$(id -u)
    [[ $rest == /* ]] && at=/
    while [ -n "$rest" ]; do
        name=${rest%%/*}
        if [[ $rest == */* ]]; then rest=${rest#*/}; else rest=; fi
        [[ -z $name || $name == . ]] && continue
        here=${at%/}/$name
        if [ -L "$here" ]; then
            read -r folder_mode folder_owner < <(stat -c '%a %u' "$at")
            link_owner=$(stat -c %u "$here")
            if (((8#$folder_mode & 8#1002) == 8#1002)) && [ "$link_owner" != "$me" ] && [ "$link_owner" != "$folder_owner" ]; then
                printf '%s is a link of another user in a folder that anyone may write: it is not followed\n' "$here" >&2
                return 1
            fi
            if ((++links > 40)) || [ ! -e "$here" ]; then
                printf '%s leads nowhere\n' "$here" >&2
                return 1
            fi
            target=$(readlink "$here")
            [[ $target == /* ]] && at=/
            rest=$target${rest:+/$rest}
            continue
        fi
        [ -e "$here" ] || mkdir "$here" || return 1
        if [ ! -d "$here" ]; then
            printf '%s is a file, not a folder\n' "$here" >&2
            return 1
        fi
        at=$here
    done
}

sources() {
    find "$root" -path "$root/build*" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
