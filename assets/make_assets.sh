#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the program's pictures (key captions and screen backgrounds) with ImageMagick.
# The PNGs are committed; run this only to change a picture. Pictures are drawn at
# twice their on-screen size so that they stay crisp on scaled displays.
set -euo pipefail
cd "$(dirname "$0")"
BOLD=/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf
HEAVY=/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
mkdir -p keys backgrounds icon

# Key caption: green field, black frame, key name boxed at the left, word centred.
caption() { # key word file spaced
    local key=$1 word=$2 out=$3 kern=${4:-0}
    local cmd=(convert -size 210x34 xc:'rgb(0,255,0)' -fill none -stroke black -strokewidth 2
        -draw "rectangle 1,1 208,32" -draw "rectangle 5,5 45,28"
        -stroke none -fill black -font "$BOLD" -pointsize 17 -gravity West -annotate +10+0 "$key")
    if [ -n "$word" ]; then
        cmd+=(-gravity center -kerning "$kern" -pointsize 19 -annotate +24+0 "$word")
    fi
    "${cmd[@]}" "keys/$out"
}
for n in 1 2 3 4 5; do caption "F$n" "" "f$n.png"; done
caption F1 START f1_start.png
caption F1 TCCS f1_tccs.png 6
caption F1 "MONITOR - 1" f1_monitor1.png
caption F1 WRITE f1_write.png
caption F2 TRC f2_trc.png 6
caption F2 "MONITOR - 2" f2_monitor2.png
caption F2 STOP f2_stop.png
caption F3 "LOG DATA" f3_logdata.png
caption F3 ECT f3_ect.png 6
caption F3 LOGGING f3_logging.png
caption F3 CLEAR f3_clear.png
caption F4 "A/D SETUP" f4_adsetup.png
caption F4 CRUISE f4_cruise.png 6
caption F4 "DIAG CODE" f4_diagcode.png
caption F5 EXIT f5_exit.png 6
# The generic OBD-II part.
caption F2 OBD-II f2_obd.png
caption F1 VEHICLE f1_vehicle.png
caption F2 "LIVE DATA" f2_livedata.png
caption F3 FREEZE f3_freeze.png
caption F3 RECORD f3_record.png
caption F5 CANCEL f5_cancel.png

# Common frame of every screen: a dark gradient with a thin steel border.
base() { # out
    convert -size 1590x1094 gradient:'#16202c'-'#05080c' -fill none -stroke '#5a6b7d' -strokewidth 4 \
        -draw "roundrectangle 20,20 1569,1073 18,18" -stroke '#26313d' -strokewidth 2 \
        -draw "line 40,940 1549,940" "$1"
}

# Title art: a framed panel with the product name and our mark (a dial with a pulse line).
base backgrounds/title.png
convert backgrounds/title.png \
    -fill '#0b1118' -stroke '#9fb0c2' -strokewidth 4 -draw "roundrectangle 128,96 1461,920 24,24" \
    -stroke '#3c4a58' -strokewidth 2 -draw "roundrectangle 144,112 1445,904 18,18" \
    -fill none -stroke '#ffb000' -strokewidth 10 -draw "arc 236,150 476,390 135,405" \
    -stroke "#ffb000" -strokewidth 8 -draw "stroke-linejoin round stroke-linecap round polyline 250,270 300,270 325,215 355,330 385,190 410,270 462,270" \
    -fill '#ffb000' -stroke none -draw "circle 356,270 356,282" \
    -fill '#e8edf2' -font "$HEAVY" -pointsize 150 -kerning 18 -gravity NorthWest -annotate +520+150 'KORVEL' \
    -fill '#8fa3b8' -font "$BOLD" -pointsize 30 -kerning 10 -annotate +532+335 'ENGINE DIAGNOSTIC SCANNER' \
    -fill none -stroke '#3c4a58' -strokewidth 2 -draw "line 190,420 1400,420" \
    backgrounds/title.png

# Monitor screens: the common frame.
base backgrounds/monitor.png

# Engine and analog-input monitor: the frame plus the green analog-input panel.
convert backgrounds/monitor.png \
    -fill '#0c6b2a' -stroke '#38d16a' -strokewidth 4 -draw "roundrectangle 880,712 1464,902 14,14" \
    -fill '#0a4f1f' -stroke none -draw "rectangle 884,716 1460,752" \
    -fill '#d8ffe2' -font "$BOLD" -pointsize 26 -kerning 4 -gravity NorthWest -annotate +1020+720 'ANALOG INPUT DATA' \
    backgrounds/monitor_analog.png
# Desktop icon: the title art's mark (the dial with the pulse line) on a dark rounded tile.
convert -size 256x256 xc:none -fill '#0b1118' -stroke '#9fb0c2' -strokewidth 6 \
    -draw "roundrectangle 4,4 251,251 40,40" \
    \( backgrounds/title.png -crop 280x280+216+120 +repage -resize 212x212 \) \
    -gravity center -geometry +0+8 -composite -depth 8 icon/korvel.png

# Strip chart of the logging and replay screens: eight bands over x 114-681 with a grid every
# seven samples, each band captioned with its left (red) and right (blue) channel and scale.
# A caption "NAME|unit" has its unit on a second, smaller line. The English screens show
# backgrounds/en/chart.png, captioned in English with the names and units of
# translations/STYLE.md.
GOTHIC=/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf
bands=(72:122 130:170 178:218 226:266 274:314 322:362 370:410 418:458)
lscale=("10 0" "100 0" "800 0" "100 0" "120 -40" "60 -20" "100 0" "20 0")
rscale=("250 0" "800 0" "400 0" "180 -60" "120 -40" "40 0" "160 0" "1.6 0")
caption() { # x, y of the band's top, caption, gap to the unit's line, size of the name
    local x=$1 y=$2 text=$3 gap=$4 points=$5
    chart+=(-pointsize "$points" -annotate +"$x"+$((y + 1)) "${text%%|*}")
    if [[ $text == *"|"* ]]; then
        chart+=(-pointsize 15 -annotate +"$x"+$((y + gap)) "${text#*|}")
    fi
}
chart_background() { # out, x of the left captions, size of a name, gap to a unit's line, the
    # engine scale's top, then the eight left captions, then the eight right ones
    local out=$1 leftX=$2 points=$3 gap=$4 engineTop=$5
    shift 5
    local left=("${@:1:8}") right=("${@:9:8}")
    chart=(convert backgrounds/monitor.png -stroke none)
    for b in 0 1 2 3 4 5 6 7; do
        top=${bands[$b]%:*} bottom=${bands[$b]#*:}
        mid=$(((top + bottom) / 2))
        chart+=(-fill '#e9edf2' -stroke '#8995a3' -strokewidth 2
            -draw "rectangle 228,$((2 * top)) 1362,$((2 * bottom))"
            -stroke '#c3cad3' -strokewidth 1 -draw "line 228,$((2 * mid)) 1362,$((2 * mid))")
        for x in 177 240 303 366 429 492 555 618; do
            chart+=(-draw "line $((2 * x)),$((2 * top + 2)) $((2 * x)),$((2 * bottom - 2))")
        done
        read -r ltop lbottom <<<"${lscale[$b]}"
        read -r rtop rbottom <<<"${rscale[$b]}"
        [ "$b" = 0 ] && ltop=$engineTop
        chart+=(-stroke none -font "$GOTHIC" -fill '#ff5a5a' -gravity NorthWest)
        caption "$leftX" $((2 * top)) "${left[$b]}" "$gap" "$points"
        chart+=(-fill '#7fa2ff')
        caption 1416 $((2 * top)) "${right[$b]}" "$gap" "$points"
        chart+=(-pointsize 14
            -fill '#ff5a5a' -gravity NorthEast -annotate +$((1590 - 222))+$((2 * top)) "$ltop"
            -annotate +$((1590 - 222))+$((2 * bottom - 16)) "$lbottom"
            -fill '#7fa2ff' -gravity NorthWest -annotate +1368+$((2 * top)) "$rtop"
            -annotate +1368+$((2 * bottom - 16)) "$rbottom")
    done
    "${chart[@]}" "$out"
}
# The engine's scale is in thousands of rpm on the Japanese chart, in rpm on the English one,
# whose longer captions start right of the frame's line and are a little smaller.
chart_background backgrounds/chart.png 8 17 22 10 \
    "ENGINE REV|x1000rpm" "ENGINE LOAD %" "ｴｱﾌﾛｰ g/s" "ｽﾛｯﾄﾙ %" "WATER TEMP ℃" "SPARK deg" \
    "ISC DUTY %" "AD-1 A/F" \
    "SPEED km/h" "FUEL PRESS" "吸気圧 kPa" "A/T TEMP ℃" "AIR TEMP ℃" "INJECTOR ms" "ISC STEP" \
    "AD-2 BOOST bar"
mkdir -p backgrounds/en
chart_background backgrounds/en/chart.png 26 16 14 10000 \
    "ENGINE SPEED|rpm" "ENGINE LOAD|%" "AIR FLOW RATE|g/s" "THROTTLE|%" \
    "COOLANT TEMP.|°C" "IGNITION TIMING|° BTDC" "ISC DUTY|%" "CH-1 A/F|:1" \
    "VEHICLE SPEED|km/h" "FUEL PRESSURE|kPa" "INTAKE PRESSURE|kPa" "A/T FLUID TEMP.|°C" \
    "INTAKE AIR TEMP.|°C" "INJECTION TIME|ms" "ISC STEPS|steps" "CH-2 BOOST|bar"

# Eight bits a channel and no alpha channel: the pictures are opaque, and a 16-bit picture
# decodes to twice the memory for nothing the screen can show.
for f in keys/*.png backgrounds/*.png backgrounds/en/*.png; do convert "$f" -depth 8 -alpha off "PNG24:$f"; done
echo "pictures written"
