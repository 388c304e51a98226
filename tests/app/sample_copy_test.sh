#!/usr/bin/env bash
# sample_copy_test.sh CASE TALMIRO SAMPLE OTHER_PLAN HOLD_LIBRARY: the user's copy of a sample (--sample, which
# scripts/run gives) is made on the way that saves take, never replaces what is there, and never lands where another
# user's link leads. CASE is arguments, refusals, kept or exchanged.
set -uo pipefail
case=$1 talmiro=$2 sample=$3 other=$4 hold=$5
nobody=65534  # another user of the machine, whom every system has
if [ "$case" != arguments ] && [ "$(id -u)" != 0 ]; then
    echo "another user's links can only be made by root" >&2
    exit 77
fi
name=$(id -nu "$nobody" 2>/dev/null || echo "$nobody")
base=$(mktemp -d)
exchanger=
trap '[ -z "$exchanger" ] || kill "$exchanger"; rm -rf "$base"' EXIT
chmod 755 "$base"
shared=$base/shared
mkdir -m 1777 "$shared"
: >"$base/empty.scr"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# copy VARIABLE FOLDER: a run on the copy that the data folder, given by VARIABLE, would hold; sets status and said.
copy() {
    said=$(env -u TALMIRO_HOME -u XDG_DATA_HOME "$1=$2" "$talmiro" --sample "$sample" --script "$base/empty.scr" \
        2>&1 >/dev/null)
    status=$?
}

# Wrong arguments, as those of the other options: status 2, and nothing made.
arguments() {
    local words cases=(
        "--sample|--sample 缺少文件名"
        "--sample $sample --sample $sample|--sample 只能给出一次"
        "$other --sample $sample|图形 $other 和 --sample 只能给出一个"
        "--sample $sample $other|图形 $other 和 --sample 只能给出一个"
        "--sample $(printf 'a\262.dxf')|--sample 的文件名不是 UTF-8 编码"
    )
    for wrong in "${cases[@]}"; do
        read -ra words <<<"${wrong%%|*}"
        said=$(TALMIRO_HOME=$base/home "$talmiro" "${words[@]}" --script "$base/empty.scr" 2>&1 >/dev/null)
        status=$?
        [ "$status" = 2 ] && [[ $said == *"${wrong#*|}"* ]] || fail "${wrong%%|*}: status $status, said: $said"
    done
    [ ! -e "$base/home" ] || fail "a wrong argument made $(find "$base/home" | tr '\n' ' ')"
}

# The refusals of a save, and the links that it follows.
refusals() {
    mkdir "$shared/theirs" "$shared/mine" && chown "$nobody:$nobody" "$shared/theirs"
    ln -s "$shared/theirs" "$shared/home" && chown -h "$nobody:$nobody" "$shared/home"
    ln -s "$shared/theirs/gone" "$shared/mine-gone"
    ln -s "$shared/theirs/../mine" "$shared/way" && chown -h "$nobody:$nobody" "$shared/way"
    ln -s mine "$shared/own"
    touch "$shared/file"
    local refused="，它所在的文件夹人人可写，保存不会跟随它" home cause
    local cases=(
        "$shared/home/talmiro|链接 $shared/home 属于另一个用户（$name）$refused"
        "$shared/mine-gone/talmiro|链接 $shared/mine-gone 指向的 $shared/theirs/gone 不存在"
        "$shared/way/talmiro|链接 $shared/way 属于另一个用户（$name）$refused"
        "$shared/file/talmiro|$shared/file 是文件，不是文件夹"
    )
    for refusal in "${cases[@]}"; do
        home=${refusal%%|*} cause=${refusal#*|}
        copy TALMIRO_HOME "$home"
        [ "$status" = 1 ] && [[ $said == *"无法保存 $home/examples/apartment.dxf：$cause"* ]] ||
            fail "$home: status $status, said: $said"
        [ -z "$(ls -A "$shared/theirs")" ] || fail "$home: made in the other user's folder"
        [ ! -e "$shared/mine/examples" ] || fail "$home: made where $shared/way leads"
    done
    for made in own/talmiro plain/../plain2; do
        copy TALMIRO_HOME "$shared/$made"
        [ "$status" = 0 ] && cmp -s "$sample" "$shared/$made/examples/apartment.dxf" ||
            fail "$made: status $status, said: $said"
        [ "$said" = "The sample apartment is copied to $shared/$made/examples/apartment.dxf: what you save goes there." ] ||
            fail "$made: said $said"
    done
    cmp -s "$sample" "$shared/mine/talmiro/examples/apartment.dxf" || fail "the user's own link was not followed"
    copy XDG_DATA_HOME "$shared/xdg"
    cmp -s "$sample" "$shared/xdg/talmiro/examples/apartment.dxf" || fail "XDG_DATA_HOME: status $status, said: $said"
}

# A copy that is there, a link there that leads to one, and a copy that comes while the new one is written stay; a link
# that leads to a name not there yet is followed.
kept() {
    local examples=$base/home/examples
    mkdir -p "$examples"
    cp "$other" "$examples/apartment.dxf"
    copy TALMIRO_HOME "$base/home"
    [ "$status" = 0 ] && [ -z "$said" ] || fail "a copy there: status $status, said: $said"
    cmp -s "$other" "$examples/apartment.dxf" || fail "a copy there was replaced"

    rm "$examples/apartment.dxf"
    cp "$other" "$base/elsewhere.dxf"
    ln -s "$base/elsewhere.dxf" "$examples/apartment.dxf"
    copy TALMIRO_HOME "$base/home"
    [ "$status" = 0 ] && [ -L "$examples/apartment.dxf" ] && cmp -s "$other" "$base/elsewhere.dxf" ||
        fail "a link to a copy: status $status, said: $said"

    rm "$base/elsewhere.dxf"
    copy TALMIRO_HOME "$base/home"
    [ "$status" = 0 ] && [ -L "$examples/apartment.dxf" ] && cmp -s "$sample" "$base/elsewhere.dxf" ||
        fail "a link to a name not there: status $status, said: $said"

    rm "$examples/apartment.dxf"
    local mark=$base/held
    (
        LD_PRELOAD=$hold TALMIRO_HOLD="fsync .apartment.dxf." TALMIRO_HOLD_MARK=$mark \
            ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" copy TALMIRO_HOME "$base/home"
        echo "status $status, said: $said" >"$base/run"
    ) &
    local program=$!
    local waited=0
    while [ ! -e "$mark" ] && ((waited++ < 3000)); do sleep 0.01; done
    [ -e "$mark" ] || fail "the copy was never written"
    cp "$other" "$examples/apartment.dxf"
    rm -f "$mark"
    wait "$program"
    [ "$(cat "$base/run")" = "status 0, said: " ] || fail "a copy that came meanwhile: $(cat "$base/run")"
    cmp -s "$other" "$examples/apartment.dxf" || fail "a copy that came while the new one was written was replaced"
    [ "$(ls -A "$examples")" = apartment.dxf ] || fail "left beside the copy: $(ls -A "$examples")"
}

# XDG_DATA_HOME in another user's folder that she keeps exchanging with her link to root's private folder.
exchanged() {
    local private=$base/private rounds=50 made=0 refused=0
    mkdir -m 700 "$private"
    mkdir "$shared/data" && chown "$nobody:$nobody" "$shared/data"
    ln -s "$private" "$shared/link" && chown -h "$nobody:$nobody" "$shared/link"
    /usr/bin/python3 -c '
import ctypes, os, sys
os.setgid(int(sys.argv[2]))
os.setuid(int(sys.argv[2]))
system = ctypes.CDLL(None, use_errno=True)
folder = os.open(sys.argv[1], os.O_RDONLY | os.O_DIRECTORY)
while True:
    system.renameat2(folder, b"data", folder, b"link", 2)  # RENAME_EXCHANGE
' "$shared" "$nobody" &
    exchanger=$!
    for ((round = 1; round <= rounds; round++)); do
        copy XDG_DATA_HOME "$shared/data/$round"
        if [ -n "$(ls -A "$private")" ]; then
            fail "round $round: made in root's private folder: $(find "$private" | tr '\n' ' ')"
            break
        fi
        case $status in
            0) made=$((made + 1)) ;;
            1)
                refused=$((refused + 1))
                [ -n "$said" ] || fail "round $round: refused without a cause"
                ;;
            *) fail "round $round: status $status, said: $said" ;;
        esac
    done
    echo "$made of $((round - 1)) rounds copied, $refused refused"
}

"$case"
exit $((failures > 0))
