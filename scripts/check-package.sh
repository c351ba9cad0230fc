#!/usr/bin/env bash
# Builds the Debian package (scripts/package.sh), checks it with lintian,
# installs it with apt as a user would, runs the installed program on the
# installed sample, validates the installed desktop entry and AppStream
# metainfo, reads the manual page and the bash completion, and removes the
# package again, also when a step fails. Needs root (or sudo) to install.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

deb=$("$root/scripts/package.sh" | tail -n 1) || {
    echo "FAIL: the package could not be built" >&2
    exit 1
}
echo "Package: $deb"
case $(basename "$deb") in
jackloom-viewer_*_amd64.deb | jackloom-viewer_*_"$(dpkg --print-architecture)".deb) ;;
*) fail "unexpected package name $(basename "$deb")" ;;
esac
dpkg-deb --field "$deb" Depends | grep -q 'libqt6widgets6' || fail "the dependencies do not name the Qt libraries linked"

echo "--- lintian"
lintian_out=$(lintian --tag-display-limit 0 "$deb" 2>&1)
echo "$lintian_out"
if grep -q '^E:' <<<"$lintian_out"; then
    fail "lintian reports errors"
fi

echo "--- apt install"
if dpkg-query -W -f='${Status}' jackloom-viewer 2>/dev/null | grep -q "install ok installed"; then
    fail "jackloom-viewer is already installed here; not touching it"
    exit $status
fi
trap '"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq jackloom-viewer >/dev/null 2>&1' EXIT
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" || {
    echo "FAIL: apt could not install $deb" >&2
    exit 1
}

echo "--- the installed program"
work=$(mktemp -d)
version=$(cd "$work" && /usr/bin/jackloom-viewer --version) || fail "--version failed"
echo "$version"
grep -q "$(dpkg-deb --field "$deb" Version)" <<<"$version" || fail "--version does not give the package's version"
sample=/usr/share/jackloom-viewer/samples/sample-project.jlx
[ -f "$sample" ] || fail "no installed sample at $sample"
if (cd "$work" && QT_QPA_PLATFORM=offscreen /usr/bin/jackloom-viewer --export-image "$work/sample.png" "$sample"); then
    [ "$(head -c 8 "$work/sample.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
        fail "--export-image did not write a PNG image"
else
    fail "--export-image of the installed sample failed"
fi
rm -rf "$work"

echo "--- desktop entry, MIME type, AppStream"
desktop-file-validate /usr/share/applications/jackloom-viewer.desktop || fail "desktop-file-validate"
[ -f /usr/share/mime/packages/jackloom-viewer.xml ] || fail "no MIME type installed"
[ -f /usr/share/icons/hicolor/scalable/mimetypes/application-x-jackloom-project.svg ] || fail "no MIME type icon"
[ -f /usr/share/icons/hicolor/scalable/apps/jackloom-viewer.svg ] || fail "no program icon"
appstreamcli validate --no-net /usr/share/metainfo/example.jackloom.Viewer.metainfo.xml || fail "appstreamcli validate"
# The screenshots are web addresses (AppStream takes nothing else), checked
# without the network: each names a picture of packaging/screenshots/, the
# folder that is published, and that picture is a PNG of the stated size.
python3 "$root/packaging/check-screenshots.py" /usr/share/metainfo/example.jackloom.Viewer.metainfo.xml \
    "$root/packaging/screenshots" || fail "the metainfo's screenshots"

echo "--- manual page and bash completion"
man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l /usr/share/man/man1/jackloom-viewer.1.gz 2>&1 >/dev/null)
[ -z "$man_warnings" ] || fail "the manual page has mistakes: $man_warnings"
LC_ALL=C.UTF-8 MANWIDTH=80 man -l /usr/share/man/man1/jackloom-viewer.1.gz 2>/dev/null | grep -q -- '--export-image' ||
    fail "the manual page does not list --export-image"
completion=/usr/share/bash-completion/completions/jackloom-viewer
if [ -f /usr/share/bash-completion/bash_completion ]; then
    offered=$(bash -c "source /usr/share/bash-completion/bash_completion; source $completion
        COMP_WORDS=(jackloom-viewer --export-i); COMP_CWORD=1; COMP_LINE='jackloom-viewer --export-i'
        COMP_POINT=\${#COMP_LINE}; _jackloom_viewer jackloom-viewer --export-i jackloom-viewer
        printf '%s\n' \"\${COMPREPLY[@]}\"")
    grep -qx -- '--export-image' <<<"$offered" || fail "bash completion does not offer --export-image (offered: $offered)"
else
    bash -n "$completion" || fail "the bash completion does not parse"
fi

"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq jackloom-viewer >/dev/null || fail "apt remove"
trap - EXIT
[ ! -e /usr/bin/jackloom-viewer ] || fail "the program is still there after removal"
[ $status -eq 0 ] && echo "The package builds, installs, runs, validates and removes cleanly."
exit $status
