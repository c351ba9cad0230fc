#!/usr/bin/env bash
# Starts or stops the private CUPS server of the printing tests:
#
#   cups-test-server.sh start DIR    (stops a server left in DIR first)
#   cups-test-server.sh stop DIR
#
# The server is a cupsd of its own with everything under DIR: configuration,
# spool, logs, cache and state, listening only on the Unix socket DIR/cups.sock
# (tests reach it with CUPS_SERVER=DIR/cups.sock). Its default queue,
# JackloomTestPDF, is a cups-pdf virtual printer writing each job as
# DIR/output/<title>-job_<id>.pdf; its driver has no hardware margins. A
# second queue, JackloomTestMargins, is the same printer with a driver that
# claims a printable area smaller than every paper, different on each side
# (see margins_pt below), for the tests of driver margins. Three more queues
# are label printers made from their real drivers' PPDs (label_queues below):
# a tape printer, a roll printer and a label writer. Their jobs run through
# the drivers' own filters, and what the printer would receive is written as
# DIR/raw/<title>-job_<id>.prn by a file backend of ours (jlfile). Nothing on the
# machine changes: the system's CUPS, if any, is neither used nor touched,
# and every build folder runs its own server.
#
# When no server can be had here (not root, packages missing, cupsd refusing
# to start), "start" still succeeds: it writes the reason to DIR/unavailable,
# and the tests that need the printer skip with that reason.
set -uo pipefail

readonly queue=JackloomTestPDF
readonly margins_queue=JackloomTestMargins
# The margins queue's hardware margins in points: left, bottom, right, top.
# Unequal, so that a test can tell the sides apart. The tests expect these
# figures (tests/JLCupsTestSupport.h): change both together.
readonly margins_pt=(10 14 18 22)
readonly ppd_source=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
readonly backend=/usr/lib/cups/backend/cups-pdf
readonly system_server_bin=/usr/lib/cups
# The label printers: queue name, driver program, PPD as that driver lists
# it. The tests know the models (tests/JLCupsTestSupport.h): change both
# together. A queue whose driver is missing is left out, and its tests skip.
readonly label_queues=(
    "JackloomTestTape ptouch ptouch:0/ppd/ptouch-driver/Brother-PT-P700-ptouch-pt.ppd"
    "JackloomTestRoll ptouch ptouch:0/ppd/ptouch-driver/Brother-QL-570-ptouch-ql.ppd"
    "JackloomTestLabelWriter dymo dymo:0/cups/model/lw450.ppd"
)

usage() {
    echo "usage: $0 start|stop DIR" >&2
    exit 2
}

[ $# -eq 2 ] || usage
action=$1
dir=$2
case $dir in
/*) ;;
*) dir=$(pwd)/$dir ;;
esac
dir=${dir%/}
[ -n "$dir" ] || usage
socket=$dir/cups.sock

# The cupsd processes serving DIR: the one recorded at start, and any other
# started on this folder's configuration whose record was lost with an
# earlier build. Matching the full configuration path keeps every other
# cupsd on the machine, the system's or another build folder's, out of it.
server_pids() {
    local proc comm
    for proc in /proc/[0-9]*; do
        comm=
        read -r comm <"$proc/comm" 2>/dev/null
        [ "$comm" = cupsd ] || continue
        if tr '\0' ' ' <"$proc/cmdline" 2>/dev/null | grep -qF -- "cupsd -f -c $dir/etc/cupsd.conf "; then
            echo "${proc#/proc/}"
        fi
    done
}

stop_server() {
    local pids pid
    pids=$(server_pids)
    if [ -n "$pids" ]; then
        # shellcheck disable=SC2086
        kill -TERM $pids 2>/dev/null
        # cupsd cancels its jobs and ends within a second or two; a hung one
        # is killed rather than left behind.
        for _ in $(seq 100); do
            pids=$(server_pids)
            [ -z "$pids" ] && break
            sleep 0.1
        done
        for pid in $pids; do
            kill -KILL "$pid" 2>/dev/null
        done
    fi
    rm -f "$dir/cupsd.pid" "$socket"
}

unavailable() {
    echo "$1" >"$dir/unavailable"
    echo "CUPS test server not started: $1"
    stop_server
    exit 0
}

start_server() {
    stop_server
    # Start from an empty folder, but never clear one that is not ours.
    if [ -d "$dir" ] && [ -n "$(ls -A "$dir")" ] && [ ! -e "$dir/etc/cupsd.conf" ] &&
        [ ! -e "$dir/unavailable" ]; then
        echo "$dir is not a CUPS test server folder; it is left as it is" >&2
        exit 1
    fi
    rm -rf "$dir"
    mkdir -p "$dir" || exit 1

    [ "$(id -u)" -eq 0 ] || unavailable "the CUPS test server runs only as root (cupsd and the cups-pdf backend need it)"
    local tool
    for tool in cupsd lpadmin lpstat; do
        command -v "$tool" >/dev/null 2>&1 || PATH=$PATH:/usr/sbin:/sbin
        command -v "$tool" >/dev/null 2>&1 || unavailable "$tool is not installed (Debian packages cups and cups-client)"
    done
    [ -x "$backend" ] && [ -r "$ppd_source" ] ||
        unavailable "the cups-pdf virtual printer is not installed (Debian package printer-driver-cups-pdf)"

    mkdir -p "$dir"/{etc/ppd,etc/ssl,spool/tmp,log,cache,state,output,raw,cups-pdf-spool,cups-pdf-log,cups-pdf-tmp}

    # The server's programs are the system's, seen through a folder of ours
    # that adds one backend: jlfile, which writes each job's printer data to
    # a file of its own named after the job, written whole and then renamed,
    # so that a test finds it complete or not at all.
    local entry
    mkdir -p "$dir/bin/backend"
    for entry in "$system_server_bin"/*; do
        [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$dir/bin/$(basename "$entry")"
    done
    for entry in "$system_server_bin"/backend/*; do
        ln -s "$entry" "$dir/bin/backend/$(basename "$entry")"
    done
    cat >"$dir/bin/backend/jlfile" <<'BACKEND'
#!/bin/sh
# jlfile:/FOLDER - writes each job to FOLDER/<title>-job_<id>.prn.
umask 022
[ $# -eq 0 ] && exit 0
folder=${DEVICE_URI#jlfile:}
name=$(printf '%s' "$3" | tr -c 'A-Za-z0-9_-' '_')-job_$1
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$folder/.$name.part" || exit 1
mv "$folder/.$name.part" "$folder/$name.prn"
BACKEND
    chmod 755 "$dir/bin/backend/jlfile"
    # The backend runs as the lp user.
    chmod 777 "$dir/raw"

    cat >"$dir/etc/cups-files.conf" <<EOF
ServerRoot $dir/etc
RequestRoot $dir/spool
TempDir $dir/spool/tmp
CacheDir $dir/cache
StateDir $dir/state
ServerKeychain $dir/etc/ssl
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
Printcap $dir/state/printcap
ServerBin $dir/bin
User lp
Group lp
SystemGroup root
FileDevice No
EOF
    # Only the private socket: no network port, no sharing, no browsing.
    cat >"$dir/etc/cupsd.conf" <<EOF
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultShared No
WebInterface No
LogLevel info
MaxLogSize 0
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
    # cups-pdf reads its folders from /etc/cups/cups-pdf.conf, which we leave
    # alone, and then from the defaults of the queue's PPD, which are ours.
    # A PPD default cannot hold a slash (the parser takes what follows one
    # for a translation), so the folders are named relative to the working
    # folder that cupsd hands on to its backends: DIR, where it is started.
    #
    # The job's title, not the one the filters write into the document,
    # names the file: the document name the program gave the job.
    {
        sed -e 's/^\*DefaultTitlePref:.*/*DefaultTitlePref: 1/' "$ppd_source"
        printf '*OpenUI *%s/%s: PickOne\n*Default%s: %s\n*CloseUI: *%s\n' \
            Out Out Out output Out \
            AnonDirName AnonDirName AnonDirName output AnonDirName \
            Spool Spool Spool cups-pdf-spool Spool \
            Log Log Log cups-pdf-log Log \
            GSTmp GSTmp GSTmp cups-pdf-tmp GSTmp
    } >"$dir/$queue.ppd"

    # The margins queue's driver: the same PPD with every paper's imageable
    # area ("llx lly urx ury" in points) moved in from each edge, and the
    # same margins for custom sizes ("left bottom right top"). Only the areas
    # change; the papers and their sizes stay those of the first queue.
    awk -v l="${margins_pt[0]}" -v b="${margins_pt[1]}" -v r="${margins_pt[2]}" -v t="${margins_pt[3]}" '
        /^\*HWMargins:/ {
            printf "*HWMargins: %g %g %g %g\n", l, b, r, t
            next
        }
        /^\*ImageableArea [^:]*: *"[0-9. ]+"/ {
            head = substr($0, 1, index($0, "\"") - 1)
            split(substr($0, index($0, "\"") + 1), area, /[ "]+/)
            printf "%s\"%g %g %g %g\"\n", head, area[1] + l, area[2] + b, area[3] - r, area[4] - t
            next
        }
        { print }
    ' "$dir/$queue.ppd" >"$dir/$margins_queue.ppd"

    # The server stays in the foreground of a process of its own, so that its
    # id is known; its output goes to files, never to the caller's pipes,
    # which a test runner waits on.
    cd "$dir" || exit 1
    setsid cupsd -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" \
        </dev/null >"$dir/log/cupsd.out" 2>&1 &
    echo $! >"$dir/cupsd.pid"

    export CUPS_SERVER=$socket
    local ready=
    for _ in $(seq 300); do
        kill -0 "$(cat "$dir/cupsd.pid")" 2>/dev/null || break
        if [ -S "$socket" ] && lpstat -r >/dev/null 2>&1; then
            ready=1
            break
        fi
        sleep 0.1
    done
    [ -n "$ready" ] || unavailable "cupsd did not start ($(tail -n 3 "$dir/log/error_log" "$dir/log/cupsd.out" 2>/dev/null | tr '\n' ' '))"

    local out
    out=$(lpadmin -p "$queue" -v cups-pdf:/ -E -P "$dir/$queue.ppd" 2>&1 | grep -v -i 'deprecated') || true
    lpstat -p "$queue" >/dev/null 2>&1 || unavailable "the queue $queue could not be added: $out"
    lpadmin -d "$queue" >/dev/null 2>&1 || true
    # Without the margins queue the server still serves the first one; the
    # tests that need the second find it missing and fail, saying so.
    out=$(lpadmin -p "$margins_queue" -v cups-pdf:/ -E -P "$dir/$margins_queue.ppd" 2>&1 |
        grep -v -i 'deprecated') || true
    lpstat -p "$margins_queue" >/dev/null 2>&1 ||
        echo "the queue $margins_queue could not be added: $out" >&2
    local label= line name driver model
    for line in "${label_queues[@]}"; do
        read -r name driver model <<<"$line"
        if ! "$system_server_bin/driver/$driver" cat "$model" >"$dir/$name.ppd" 2>/dev/null; then
            echo "the label queue $name is left out: no driver $driver $model" >&2
            continue
        fi
        out=$(lpadmin -p "$name" -v "jlfile:$dir/raw" -E -P "$dir/$name.ppd" 2>&1 | grep -v -i 'deprecated') || true
        if lpstat -p "$name" >/dev/null 2>&1; then
            label="$label $name"
        else
            echo "the queue $name could not be added: $out" >&2
        fi
    done
    echo "CUPS test server running: CUPS_SERVER=$socket, queues $queue (default), $margins_queue and" \
        "label printers${label:- (none)}; output in $dir/output and $dir/raw"
}

case $action in
start) start_server ;;
stop) stop_server ;;
*) usage ;;
esac
