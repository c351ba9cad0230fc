#!/usr/bin/env bash
# Writes the manual page of jackloom-viewer from the program's own --help, so
# the page lists exactly the options of the program it is installed with.
#   make-manpage.sh PROGRAM VERSION OUT
set -euo pipefail
program=$1
version=$2
out=$3

# The program deliberately never frees its application context, so in a
# build with AddressSanitizer the leak check would fail this step; leaks are
# the tests' business, not the manual page's.
help=$(ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" QT_QPA_PLATFORM=offscreen LANGUAGE=C LANG=C.UTF-8 \
    "$program" --help)

roff_escape() {
    sed -e 's/\\/\\e/g' -e 's/^\([.'"'"']\)/\\\&\1/' -e 's/-/\\-/g'
}

{
    echo ".TH JACKLOOM-VIEWER 1 \"2026-12-15\" \"Jackloom Viewer $version\" \"User Commands\""
    echo ".SH NAME"
    echo "jackloom-viewer \\- view, print and export patchbay label projects true to scale"
    echo ".SH SYNOPSIS"
    echo ".B jackloom-viewer"
    echo "[\\fIoptions\\fR] [\\fIPROJECT\\fR]"
    echo ".SH DESCRIPTION"
    echo "Jackloom Viewer opens Jackloom patchbay projects (\\fI.jlx\\fR files) and shows every"
    echo "patchbay true to scale. It prints the label strips on office and label printers and"
    echo "exports the patchbays as images, PDF, SVG drawings and Excel workbooks."
    echo "Without options it opens \\fIPROJECT\\fR, if given, in its window."
    echo "The export, print and search options work without a display."
    echo ".SH OPTIONS"
    # QCommandLineParser lists each option as "  -x, --name <VALUE>  Text",
    # its text wrapped onto lines indented to the text's column.
    roff_escape <<<"$help" | awk '
        /^Options:/ { inside = 1; next }
        /^Arguments:/ { inside = 0 }
        !inside { next }
        /^  \\-/ {
            line = substr($0, 3)
            split_at = match(line, /  +/)
            if (split_at) {
                names = substr(line, 1, split_at - 1)
                text = substr(line, split_at + RLENGTH)
            } else {
                names = line
                text = ""
            }
            print ".TP"
            print "\\fB" names "\\fR"
            if (text != "") print text
            next
        }
        /^ +[^ ]/ { sub(/^ +/, ""); print; next }
    '
    echo ".SH ENVIRONMENT"
    echo ".TP"
    echo ".B LANGUAGE, LC_ALL, LC_MESSAGES, LANG"
    echo "The language of the window: English, German, French or Spanish"
    echo "(\\fB\\-\\-lang\\fR chooses one for a single run). The command line's messages and"
    echo "the exports' texts are always in English."
    echo ".TP"
    echo ".B QT_QPA_PLATFORM"
    echo "The display platform; the options above run offscreen unless it says otherwise."
    echo ".TP"
    echo ".B JACKLOOM_DEBUG"
    echo "When set, the toolkit's own warnings are shown too."
    echo ".SH EXIT STATUS"
    echo "0 on success, 1 when the project cannot be read or the output cannot be written,"
    echo "2 for a usage error."
    echo ".SH FILES"
    echo ".TP"
    echo ".I ~/.config/Jackloom Viewer/calibration.ini"
    echo "The printer corrections found by calibration, per printer."
    echo ".TP"
    echo ".I /usr/share/jackloom\\-viewer/samples/sample\\-project.jlx"
    echo "A sample project."
    echo ".SH EXAMPLES"
    echo ".nf"
    echo "jackloom\\-viewer \\-\\-export\\-image rack.png rack.jlx"
    echo "jackloom\\-viewer \\-\\-print\\-pdf labels.pdf \\-\\-mode label \\-\\-paper A4 rack.jlx"
    echo "jackloom\\-viewer \\-\\-find \"DRUM\" rack.jlx"
    echo ".fi"
} >"$out"
