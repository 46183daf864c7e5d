#!/bin/sh
# SPDX-License-Identifier: MIT

# Puts the line "SPDX-License-Identifier: MIT" at the top of every source,
# script and build file of the project, as a comment of the file's own kind:
#   C and C++                          // ...
#   CMake, shell, Python, Makefile,
#   desktop entry, YAML, .gitignore    # ...        (after a "#!" line and a
#                                                   Python coding line)
#   .ui, XML, SVG, HTML                <!-- ... --> (after an XML declaration
#                                                   or a DOCTYPE line)
#   manual pages                       .\" ...      (after a preprocessor or
#                                                   coding line)
# Rendered pictures, screenshots, documentation texts, the licence and the
# Debian copyright and changelog files are left alone, as is every file that
# already carries an identifier. Running it again changes nothing.
#
#   tools/add-spdx.sh            adds the line where it is missing
#   tools/add-spdx.sh --check    lists the files without it; exit 1 if any
#
# Works on the files git knows in the project's folder, or on every file
# below it outside the build folders where there is no git.
set -eu

identifier="SPDX-License-Identifier: MIT"
root=$(cd "$(dirname "$0")/.." && pwd)
mode=add
case ${1-} in
    --check) mode=check ;;
    "") ;;
    *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

project_files() {
    if git -C "$root" rev-parse --show-toplevel >/dev/null 2>&1 &&
        [ "$(git -C "$root" rev-parse --show-toplevel)" = "$root" ]; then
        git -C "$root" ls-files
    else
        (cd "$root" && find . -type f ! -path './.git/*' ! -path './build*' | sed 's|^\./||' | sort)
    fi
}

# The comment kind for a file: slash, hash, xml, roff, or skip.
comment_kind() {
    case $1 in
        # Pictures rendered from tools/artwork, screenshots, fuzzer inputs.
        assets/pictures/* | docs/* | fuzz/corpus/*) echo skip ;;
        LICENSE | *.md | packaging/copyright | packaging/changelog) echo skip ;;
        *.png | *.jpg | *.jpeg | *.xpm | *.ico | *.gz) echo skip ;;
        *.c | *.cc | *.cpp | *.h | *.hpp) echo slash ;;
        CMakeLists.txt | */CMakeLists.txt | *.cmake | Makefile | */Makefile) echo hash ;;
        *.sh | *.py | *.desktop.in | *.desktop | *.yml | *.yaml | .gitignore | .clang-format) echo hash ;;
        *.ui | *.xml | *.xml.in | *.svg | *.htm | *.html) echo xml ;;
        *.[1-8]) echo roff ;;
        *)
            if head -c 2 "$root/$1" | grep -q '^#!'; then echo hash; else echo skip; fi
            ;;
    esac
}

has_identifier() {
    head -n 5 "$root/$1" | grep -q "SPDX-License-Identifier:"
}

# Writes the file with the identifier inserted after the lines that must stay
# first. A blank line separates it from a comment or code that follows at once.
insert_identifier() {
    file=$root/$1
    kind=$2
    work=$(mktemp)
    awk -v kind="$kind" -v id="$identifier" '
        function comment() {
            if (kind == "slash") return "// " id
            if (kind == "hash") return "# " id
            if (kind == "xml") return "<!-- " id " -->"
            return ".\\\" " id
        }
        function keeps_first_place(line, number) {
            if (kind == "hash")
                return (number == 1 && line ~ /^#!/) ||
                       (line ~ /^#.*coding[:=]/ && number <= 2)
            if (kind == "xml")
                return number == 1 && (line ~ /^<\?xml/ || toupper(line) ~ /^<!DOCTYPE/)
            if (kind == "roff")
                return number == 1 && (line ~ /^'\''\\"/ || line ~ /-\*-.*-\*-/)
            return 0
        }
        !done && keeps_first_place($0, NR) { print; next }
        !done {
            print comment()
            if (kind != "xml" && $0 != "") print ""
            done = 1
        }
        { print }
        END { if (!done) print comment() }
    ' "$file" >"$work"
    # Written over the file, not moved, so that its mode stays as it is.
    cat "$work" >"$file"
    rm -f "$work"
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
project_files >"$list"
missing=0
while IFS= read -r path; do
    [ -f "$root/$path" ] || continue
    kind=$(comment_kind "$path")
    [ "$kind" = skip ] && continue
    has_identifier "$path" && continue
    if [ "$mode" = check ]; then
        echo "$path"
        missing=$((missing + 1))
    else
        insert_identifier "$path" "$kind"
        echo "added: $path"
    fi
done <"$list"

if [ "$mode" = check ] && [ "$missing" -gt 0 ]; then
    echo "$missing file(s) without \"$identifier\"" >&2
    exit 1
fi
exit 0
