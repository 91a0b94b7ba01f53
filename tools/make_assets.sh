#!/usr/bin/env bash
# Draws every picture, icon and cursor the trainer embeds, into assets/.
# The outputs are committed; run this again only to change the artwork.
# Pictures are PNG, which Qt reads without an image plugin; a picture the
# window shows stretched is made at the size it is shown (see "stretched"),
# and the skins and the splash's background are Netpbm files that the program
# shows in place.
#
# Every picture a window shows also comes as NAME@2x.png and NAME@3x.png, with
# twice and three times as many pixels each way, for a screen that scales the
# window (Qt's name for such versions). They are drawn from the same sources
# at their own size, never enlarged from the small one, and are PNG whatever
# the small one is: only a scaling screen reads them, and their size in the
# program counts more than the time to decode them.
#
#   tools/make_assets.sh
#
# Needs Debian's ImageMagick 6 (imagemagick), DejaVu fonts (fonts-dejavu-core)
# and icotool (icoutils) for the .ico and .cur files, whose bit depths and
# cursor hot spot ImageMagick cannot write. Every random texture is seeded, so
# a second run gives the same pictures.
set -euo pipefail

# Debian's ImageMagick 6 goes first: another "convert" may shadow it.
export PATH="/usr/bin:$PATH"
for tool in convert icotool; do
  command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
convert -version | grep -q ImageMagick || { echo "$0: convert is not ImageMagick" >&2; exit 1; }

root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/assets
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"/{skin,splash,main,icons,cursor}

font=DejaVu-Sans-Bold

# Colours shared by the logo, the icons and the splash.
blue_top='#3d7398'
blue_bottom='#1f4862'
accent='#e8962e'
plate='#fbfaf4'

# PNG's date chunks are left out so that a second run writes the same bytes.
png_options=(-strip -define png:exclude-chunks=date,time)

# The versions of each picture, by how many pixels each way stand for one.
scales=(1 2 3)

# The file of a picture's version: the picture's own for 1, NAME@Nx.png else.
#   version_of PATH SCALE
version_of() {
  if (($2 == 1)); then echo "$1"; else echo "${1%.*}@${2}x.png"; fi
}

# Coordinates of a 1x drawing, given as ImageMagick takes them (a pixel's
# centre on whole numbers), in a version SCALE times as large: the centre of
# the block a 1x pixel becomes.
#   at SCALE NUMBER              one coordinate
#   points SCALE "X,Y X,Y ..."   a list of points
at() { awk -v s="$1" -v v="$2" 'BEGIN { printf "%g", v * s + (s - 1) / 2 }'; }
points() {
  awk -v s="$1" '{
    for (i = 1; i <= NF; i++) {
      split($i, p, ",")
      printf "%s%g,%g", (i > 1 ? " " : ""), p[1] * s + (s - 1) / 2, p[2] * s + (s - 1) / 2
    }
  }' <<<"${2//$'\n'/ }"
}

# A picture of at most 256 colours, as a PNG with a palette: the colours and
# the one transparent colour of the GIF it is made through stay as they are.
#   few_colours IN OUT.png
few_colours() {
  convert "$1" "$work/few_colours.gif"
  convert "$work/few_colours.gif" "${png_options[@]}" "PNG8:$2"
}

# A picture with one transparent colour cannot blend its edges at run time,
# so they are blended here against the colour it will stand on, and only
# pixels that are mostly clear become transparent.
#   to_png_on ART.png BACKGROUND OUT.png
to_png_on() {
  convert \( "$1" -background "$2" -flatten \) \
    \( "$1" -alpha extract -threshold 40% \) \
    -alpha off -compose CopyOpacity -composite -colors 255 "$work/on.gif"
  few_colours "$work/on.gif" "$3"
}

# Sound waves: rings cut to the quarter that faces right. Thick arcs come
# out cleaner this way than as stroked arc paths. The sizes are the 1x ones.
#   waves OUT.png WIDTH HEIGHT CENTRE_X CENTRE_Y COLOUR STROKE SCALE RADIUS...
waves() {
  local out=$1 w=$2 h=$3 x=$4 y=$5 colour=$6 stroke=$7 s=$8 r
  shift 8
  local rings=() centre
  centre=$(points "$s" "$x,$y")
  for r; do rings+=(-draw "circle $centre $(points "$s" "$((x + r)),$y")"); done
  convert -size "$((w * s))x$((h * s))" xc:none -fill none -stroke "$colour" \
    -strokewidth "$((stroke * s))" "${rings[@]}" \
    \( -size "$((w * s))x$((h * s))" xc:none -fill white \
       -draw "polygon $centre $(points "$s" "$((x + w)),$((y - w)) $((x + w)),$((y + w))")" \) \
    -compose DstIn -composite "$out"
}

# ---------------------------------------------------------------- skins ---

# A soft grey mottle with fine grain, 0 to 1, for mapping onto colours:
# coarse noise enlarged and blurred, then fresh fine noise on top. The
# coarse noise is the 1x one at every scale, so that each version has the
# same clouds; the grain is as fine as the version's pixels.
#   mottle WIDTH HEIGHT SEED GRAIN SCALE
mottle() {
  echo "( -size $(($1 / 20))x$(($2 / 20)) xc:gray50 -attenuate 1 -seed $3 +noise Random"
  echo "  -channel G -separate +channel -resize $(($1 * $5))x$(($2 * $5))! -blur 0x$((12 * $5)) -auto-level"
  echo "  -attenuate $4 -seed $(($3 + 1)) +noise Gaussian -colorspace sRGB )"
}

# The specks the scratches start from, one in a pixel of the 1x texture.
#   specks SEED DENSITY
specks() {
  echo "( -size 852x583 xc:black -attenuate 1 -seed $1 +noise Random"
  echo "  -channel G -separate +channel -threshold $2 )"
}

# Thin straight scratches: a few bright specks smeared along one angle.
#   scratches SEED DENSITY LENGTH ANGLE STRENGTH SCALE
scratches() {
  if (($6 == 1)); then
    echo "( $(specks "$1" "$2")"
    echo "  -motion-blur 0x$3+$4 -auto-level -level 0,40% -evaluate multiply $5 )"
  else
    scratches_at "$@" "$work/scratches_$1.miff"
    echo "( $work/scratches_$1.miff -level 0,40% -evaluate multiply $5 )"
  fi
}

# The same scratches SCALE times as large, into OUT: each speck becomes a
# SCALE x SCALE block. Smearing the whole enlarged texture would take many
# minutes, so one streak is smeared on a strip, turned to the angle, and laid
# on every speck; the streaks are as bright as at 1x, against the brightest
# 1x one, which the 1x texture's levels are set by.
#   scratches_at SEED DENSITY LENGTH ANGLE STRENGTH SCALE OUT
scratches_at() {
  local seed=$1 density=$2 length=$3 angle=$4 s=$6 file=$7
  local strip=$((length * s * 4 + s)) brightest left top x y layers=()
  if [[ ! -f $work/brightest_$seed ]]; then
    # shellcheck disable=SC2046
    convert $(specks "$seed" "$density") -motion-blur "0x$length+$angle" \
      -format '%[fx:maxima]' info: >"$work/brightest_$seed"
  fi
  brightest=$(<"$work/brightest_$seed")
  # The smear runs back from its speck: on the strip the block is at the end.
  local block=(-size "${strip}x$s" xc:black -fill white
               -draw "rectangle $((strip - s)),0 $((strip - 1)),$((s - 1))")
  convert "${block[@]}" -virtual-pixel black -motion-blur "0x$((length * s))+0" \
    -background black -rotate "$angle" +repage "$work/streak.miff"
  read -r _ _ left top <<<"$(convert "${block[@]}" -background black -rotate "$angle" +repage \
    -threshold 50% -format '%@' info: | tr 'x+' '  ')"
  while read -r x y; do
    layers+=("$work/streak.miff" -geometry "$(printf '%+d%+d' $((x * s - left)) $((y * s - top)))"
             -composite)
  done < <(
    # shellcheck disable=SC2046
    convert $(specks "$seed" "$density") txt:- | awk -F'[,:]' 'NR > 1 && !/gray\(0\)/ { print $1, $2 }'
  )
  convert -size "$((852 * s))x$((583 * s))" xc:black -compose Plus "${layers[@]}" \
    -evaluate divide "$brightest" "$file"
}

# The three textures are drawn at full size, 852 x 583 and 436 x 583, into
# GIF masters that stay beside the embedded pictures but are not embedded:
# the window shows each of them stretched, and only the stretched picture
# goes into the program (see "stretched" below); the light grey paper is
# also shown at natural size.
#
# These large pictures are stored as binary Netpbm (grey P5, colour P6):
# uncompressed in the program, they are shown from its own memory, neither
# decoded nor copied. The grey ones take one byte a pixel.

# The larger versions of a skin, as PNG in the kind of pixels the 1x one
# has: one byte a pixel for a grey one, three for a colour one.
#   skin_png GRAY|RGB OUT CONVERT_ARGUMENTS...
skin_png() {
  local kind=$1 file=$2
  shift 2
  if [[ $kind == GRAY ]]; then
    convert "$@" -colorspace Gray -depth 8 "${png_options[@]}" \
      -define png:color-type=0 -define png:bit-depth=8 "PNG:$file"
  else
    convert "$@" -depth 8 "${png_options[@]}" "PNG24:$file"
  fi
}

# The masters of a version: the 1x ones are kept, the larger ones are only
# a step on the way.
#   master NAME SCALE
master() {
  if (($2 == 1)); then echo "$out/skin/$1.gif"; else echo "$work/$1@${2}x.gif"; fi
}

for s in "${scales[@]}"; do
  dark_master=$(master dark_big "$s")
  grey_master=$(master grey_big "$s")
  sand_master=$(master sand_mid "$s")

  # Dark grey scratched texture behind the whole main window, saved with the
  # older GIF87a header: a picture without transparency needs nothing newer.
  # shellcheck disable=SC2046
  convert $(mottle 852 583 10 0.4 "$s") +level-colors '#2f2f2f,#414141' \
    $(scratches 12 99.985% 70 28 0.22 "$s") -compose Screen -composite \
    $(scratches 13 99.99% 40 157 0.25 "$s") -compose Screen -composite \
    $(scratches 14 99.97% 12 75 0.18 "$s") -compose Screen -composite \
    $(scratches 15 99.995% 120 20 0.30 "$s") -compose Screen -composite \
    -colorspace Gray -colors 64 GIF87:"$dark_master"

  # Very light grey paper behind the panels and both frames.
  # shellcheck disable=SC2046
  convert $(mottle 852 583 20 0.3 "$s") +level-colors '#dcdcdc,#eeeeee' \
    -colorspace Gray -colors 32 "$grey_master"

  # Sand: a warm base with fine light and dark grains.
  # shellcheck disable=SC2046
  convert $(mottle 436 583 30 0.9 "$s") +level-colors '#c4ab7a,#e6d3ab' \
    -colors 128 "$sand_master"
done

# What the window shows stretched is made here at the size it is shown, so
# that the program never scales a picture. Each size is the control's own,
# in twips, as the window lays it out: when the layout changes one, change
# the number here and run this again.
background_twips=(11895 8445) # windowBackground, the window background, from dark_big
panel_twips=(9375 6375)       # panelPicture, the light panel around the frames, from grey_big
menu_panel_twips=(5415 2775)  # modePanel, the menu's sand panel behind the mode buttons, from sand_mid

# Twips to whole pixels, 15 to the pixel, rounded as the program rounds them.
px() { echo $((($1 + 7) / 15)); }

# Pixel averaging is how Qt's smooth scaling shrinks a picture, so each
# looks as it did when the program stretched the full-size one. A larger
# version is the larger master averaged to as many times the shown size.
#   stretched MASTER WIDTH_TWIPS HEIGHT_TWIPS PGM|PPM OUT SCALE
stretched() {
  local size="$(($(px "$2") * $6))x$(($(px "$3") * $6))!"
  if (($6 == 1)); then
    convert "$1" -scale "$size" -depth 8 -strip "$4:$5"
  elif [[ $4 == PGM ]]; then
    skin_png GRAY "$(version_of "$5" "$6")" "$1" -scale "$size"
  else
    skin_png RGB "$(version_of "$5" "$6")" "$1" -scale "$size"
  fi
}
for s in "${scales[@]}"; do
  stretched "$(master dark_big "$s")" "${background_twips[@]}" PGM \
    "$out/skin/dark_big_background.pgm" "$s"
  stretched "$(master grey_big "$s")" "${panel_twips[@]}" PGM "$out/skin/grey_big_panel.pgm" "$s"
  stretched "$(master sand_mid "$s")" "${menu_panel_twips[@]}" PPM \
    "$out/skin/sand_mid_panel.ppm" "$s"
done

# The paper is shown at natural size behind the menu and the practice screen,
# in their frames: only the frame's part of it ever shows, and only that part
# goes into the program.
frame_twips=(8895 5895) # menuFrame and practiceFrame, which clip their backgrounds
for s in "${scales[@]}"; do
  crop="$(($(px "${frame_twips[0]}") * s))x$(($(px "${frame_twips[1]}") * s))+0+0"
  if ((s == 1)); then
    convert "$(master grey_big 1)" -crop "$crop" +repage -strip "PGM:$out/skin/grey_big.pgm"
  else
    skin_png GRAY "$out/skin/grey_big@${s}x.png" "$(master grey_big "$s")" -crop "$crop" +repage
  fi
done

# Button faces: a soft vertical gradient with a one-pixel bevel. The pressed
# face is darker and sunken; the disabled one nearly white and flat. They are
# grey and opaque, so they too are shown in place, as grey Netpbm, and their
# larger versions are grey PNG.
#   button_face TOP BOTTOM OUT.pgm SCALE raised|sunken|flat
button_face() {
  local top=$1 bottom=$2 file=$3 s=$4 bevel=()
  case $5 in
    raised) bevel=(-raise "$s") ;;
    sunken) bevel=(+raise "$s") ;;
  esac
  convert -size "$((256 * s))x$((49 * s))" gradient:"$top-$bottom" "${bevel[@]}" -colors 64 \
    "$work/face.gif"
  few_colours "$work/face.gif" "$work/face.png"
  if ((s == 1)); then
    convert "$work/face.png" -colorspace Gray -depth 8 -strip "PGM:$file"
  else
    skin_png GRAY "$(version_of "$file" "$s")" "$work/face.png"
  fi
}
for s in "${scales[@]}"; do
  button_face '#f2f2f2' '#cbcbcb' "$out/skin/cmd_grey.pgm" "$s" raised
  button_face '#a9a9a9' '#bdbdbd' "$out/skin/cmd_grey_down.pgm" "$s" sunken
  button_face '#fbfbfb' '#f1f1f1' "$out/skin/cmd_grey_disabled.pgm" "$s" flat
done

# ----------------------------------------------------------------- mark ---

# The maker's mark: a blue speech bubble holding a white "K", drawn large
# once and scaled down for the logos and the icons.
convert -size 256x256 gradient:"$blue_top-$blue_bottom" \
  \( -size 256x256 xc:black -fill white \
     -draw 'roundrectangle 8,8 247,206 44,44' \
     -draw 'polygon 46,190 112,190 30,250' \) \
  -alpha off -compose CopyOpacity -composite -compose Over \
  -fill white -font "$font" -pointsize 150 -gravity north -annotate +0+24 K \
  "$work/mark.png"

# The maker's logo: the mark, centred over where a label of the window prints
# the maker's name, on the logo (the main window, the label above it) or
# through it (the splash, the label beneath it). The name is not drawn in, so
# that it is said once; the mark keeps to the top, clear of the name. The
# sizes are the 1x ones; the plate's edge is a 1x pixel thick.
#   logo WIDTH HEIGHT MARK MARK_CENTRE_X PLATE BLEND OUT.png SCALE
# PLATE is the colour of a plate with a rounded border behind the mark, so
# that the name reads on the dark main window, or none: the splash's white
# card is plate enough. BLEND is the colour the logo's edges stand on.
logo() {
  local w=$1 h=$2 mark=$3 centre=$4 plate=$5 s=$8 backing=()
  [[ $plate == none ]] ||
    backing=(-fill "$plate" -stroke '#9a9a9a' -strokewidth "$s"
      -draw "roundrectangle $(points "$s" "0,0 $((w - 1)),$((h - 1))") $((5 * s)),$((5 * s))")
  convert -size "$((w * s))x$((h * s))" xc:none "${backing[@]}" \
    \( "$work/mark.png" -resize "$((mark * s))x$((mark * s))" \) \
    -gravity northwest -geometry "+$(((centre - mark / 2) * s))+$((3 * s))" -composite \
    "$work/logo.png"
  to_png_on "$work/logo.png" "$6" "$(version_of "$7" "$s")"
}
for s in "${scales[@]}"; do
  # The splash's label shows "Korvanta" from 38 pixels across and 29 down.
  logo 95 44 24 60 none '#fdfdfb' "$out/splash/logo.png" "$s"
  # The main window's label prints "Korvanta 2026" from 24 to 97 pixels
  # across and from 32 down.
  logo 102 57 28 60 "$plate" '#3a3a3a' "$out/main/logo.png" "$s"
done

# --------------------------------------------------------------- splash ---

# White card; the artwork keeps to the left third, where no text stands. An
# accent line at the foot runs under the maker's name; the logo over it is
# the mark alone, with no plate whose edge the line would seem to cut. The
# larger versions go through JPEG too, for the same look.
for s in "${scales[@]}"; do
  waves "$work/splash_waves.png" 302 145 62 38 'rgba(255,255,255,0.55)' 3 "$s" 16 28
  convert -size "$((302 * s))x$((145 * s))" xc:'#fdfdfb' \
    \( -size "$((145 * s))x$((120 * s))" gradient:"$blue_top-$blue_bottom" -rotate -90 \
       \( -size "$((120 * s))x$((145 * s))" xc:black -fill white \
          -draw "ellipse $(points "$s" "-10,72") $((118 * s)),$((110 * s)) 0,360" \
          -blur "0x$(awk -v s="$s" 'BEGIN { printf "%g", 0.6 * s }')" \) \
       -alpha off -compose CopyOpacity -composite \) \
    -compose Over -composite \
    -font "$font" -fill 'rgba(255,255,255,0.30)' \
    -pointsize $((64 * s)) -annotate "+$((8 * s))+$((64 * s))" A \
    -pointsize $((46 * s)) -annotate "+$((50 * s))+$((118 * s))" z \
    -pointsize $((40 * s)) -annotate "+$((12 * s))+$((136 * s))" 7 \
    "$work/splash_waves.png" -compose Over -composite \
    -stroke "$accent" -strokewidth $((2 * s)) -draw "line $(points "$s" "120,143 300,143")" \
    -quality 92 "$work/splash.jpg"
  convert "$work/splash.jpg" -strip "$work/background.jpg"
  # Kept as the JPEG decodes, decoded by the same method as Qt's JPEG reader;
  # the 1x one is shown in place, as colour Netpbm.
  if ((s == 1)); then
    convert -define jpeg:dct-method=islow "$work/background.jpg" -depth 8 -strip \
      "PPM:$out/splash/background.ppm"
  else
    convert -define jpeg:dct-method=islow "$work/background.jpg" "${png_options[@]}" \
      "PNG24:$(version_of "$out/splash/background.ppm" "$s")"
  fi
done

# ---------------------------------------------------------------- flags ---

# Drawn at ten times their 1x size and averaged down, so the thin crosses of
# the Union flag still show at 16 x 10.
for s in "${scales[@]}"; do
  convert -size 160x100 xc:'#012169' \
    -stroke white -strokewidth 20 -draw 'line 0,0 160,100' -draw 'line 0,100 160,0' \
    -stroke '#c8102e' -strokewidth 7 -draw 'line 0,0 160,100' -draw 'line 0,100 160,0' \
    -stroke none -fill white -draw 'rectangle 63,0 96,99' -draw 'rectangle 0,33 159,66' \
    -fill '#c8102e' -draw 'rectangle 70,0 89,99' -draw 'rectangle 0,40 159,59' \
    -filter Box -resize "$((16 * s))x$((10 * s))!" -colors 32 "$work/flag_en.gif"
  few_colours "$work/flag_en.gif" "$(version_of "$out/main/flag_en.png" "$s")"

  convert -size 150x100 xc:white \
    -fill '#d7141a' -draw 'rectangle 0,50 149,99' \
    -fill '#11457e' -draw 'polygon 0,0 75,50 0,99' \
    -filter Box -resize "$((15 * s))x$((10 * s))!" -colors 32 "$work/flag_cz.gif"
  few_colours "$work/flag_cz.gif" "$(version_of "$out/main/flag_cz.png" "$s")"
done

# White, blue, red, with the coat of arms near the hoist. Its shield is only
# five pixels wide, so it is set pixel by pixel: red, the white double
# cross, the blue hills and a white rim where it stands on blue and red.
cat >"$work/flag_sk.xpm" <<'XPM'
/* XPM */
static char *flag_sk[] = {
"15 10 5 1",
"w c #FFFFFF",
"b c #0B4EA2",
"r c #EE1C25",
"R c #E0141E",
"B c #1A5BB5",
"wwwwwwwwwwwwwww",
"wwwwwwwwwwwwwww",
"wwRRwRRwwwwwwww",
"bwRwwwRwbbbbbbb",
"bwRRwRRwbbbbbbb",
"bwwwwwwwbbbbbbb",
"bwRRwRRwbbbbbbb",
"rwBBBBBwrrrrrrr",
"rrwBBBwrrrrrrrr",
"rrrwwwrrrrrrrrr"
};
XPM
few_colours "$work/flag_sk.xpm" "$out/main/flag_sk.png"

# The larger ones draw the same flag as shapes, sixty units to a 1x pixel,
# with the bands and the shield where the 1x pixels have them, and average
# it down.
shield_outside="M 54,102 L 486,102 L 486,378 Q 486,540 270,600 Q 54,540 54,378 Z"
shield_inside="M 84,132 L 456,132 L 456,378 Q 456,510 270,558 Q 84,510 84,378 Z"
for s in 2 3; do
  convert -size 900x600 xc:white \
    -fill '#0B4EA2' -draw 'rectangle 0,180 899,419' \
    -fill '#EE1C25' -draw 'rectangle 0,420 899,599' \
    -fill white -draw "path '$shield_outside'" \
    -fill '#E0141E' -draw "path '$shield_inside'" \
    -fill white -draw 'rectangle 246,150 293,419' \
    -draw 'rectangle 192,186 347,233' -draw 'rectangle 138,282 401,329' \
    \( -size 900x600 xc:none -fill '#1A5BB5' \
       -draw 'circle 270,486 270,402' -draw 'circle 162,522 162,450' -draw 'circle 378,522 378,450' \
       \( -size 900x600 xc:none -fill white -draw "path '$shield_inside'" \) \
       -compose DstIn -composite \) \
    -compose Over -composite \
    -filter Box -resize "$((15 * s))x$((10 * s))!" -colors 64 "$work/flag_sk.gif"
  few_colours "$work/flag_sk.gif" "$(version_of "$out/main/flag_sk.png" "$s")"
done

# ----------------------------------------------------------- loudspeaker ---

# A loudspeaker with two sound waves, drawn at four times the size of the
# version it is for.
#   speaker WIDTH HEIGHT OUT.png SCALE   (the drawing is centred in the area)
speaker() {
  local s=$4
  convert -size "$((200 * s))x$((108 * s))" xc:none \
    -fill '#3a3a3a' -stroke '#1e1e1e' -strokewidth $((3 * s)) \
    -draw "roundrectangle $(points "$s" "44,38 70,70") $((3 * s)),$((3 * s))" \
    -draw "polygon $(points "$s" "70,38 98,12 98,96 70,70")" \
    "$work/speaker_waves.png" -composite \
    -trim +repage -resize "$1x$2" -background none -gravity center -extent "$1x$2" \
    "$3"
}

# The word sits under the speaker; both are blended against the light grey
# of the practice screen they are shown on.
for s in "${scales[@]}"; do
  waves "$work/speaker_waves.png" 200 108 96 54 "$blue_bottom" 9 "$s" 28 52
  speaker $((50 * s)) $((28 * s)) "$work/listen_speaker.png" "$s"
  convert -size "$((50 * s))x$((41 * s))" xc:none "$work/listen_speaker.png" \
    -gravity north -composite \
    \( -background none -fill '#1f3550' -font "$font" -size "$((48 * s))x$((13 * s))" \
       -gravity center label:Listen \) -gravity south -geometry +0+0 -composite \
    "$work/listen.png"
  to_png_on "$work/listen.png" '#e5e5e5' "$(version_of "$out/main/listen.png" "$s")"

  speaker $((24 * s)) $((27 * s)) "$work/speaker_small.png" "$s"
  to_png_on "$work/speaker_small.png" '#e5e5e5' "$(version_of "$out/main/speaker_small.png" "$s")"
done

# ---------------------------------------------------------------- icons ---

# Each size also becomes one of the desktop's icons (the launcher, the menus,
# the software centre), installed under share/icons/hicolor. PNG's date
# chunks are left out so that a second run writes the same bytes.
mkdir -p "$out/icons/hicolor"
for size in 16 32 48 64 128 256; do
  convert "$work/mark.png" -filter Lanczos -resize "${size}x${size}" "$work/icon$size.png"
  convert "$work/icon$size.png" -strip -depth 8 -define png:exclude-chunks=date,time \
    "PNG32:$out/icons/hicolor/korvanta-$size.png"
done
# 24-bit images keep only a one-bit mask; 32-bit ones their full alpha.
for size in 16 32 48; do
  convert "$work/icon$size.png" -channel A -threshold 50% +channel "$work/icon${size}_mask.png"
done
icotool -c -o "$out/icons/korvanta.ico" \
  -b 24 "$work/icon16_mask.png" "$work/icon32_mask.png" "$work/icon48_mask.png" \
  -b 32 "$work/icon16.png" "$work/icon32.png" "$work/icon48.png" "$work/icon64.png"

# The splash icon's 4-bit images get at most 15 colours besides transparency.
for size in 16 32; do
  convert "$work/icon$size.png" -channel A -threshold 50% +channel \
    +dither -colors 15 "$work/icon${size}_4bit.png"
done
icotool -c -o "$out/icons/splash.ico" \
  -b 4 "$work/icon16_4bit.png" "$work/icon32_4bit.png" \
  -b 24 "$work/icon32_mask.png"

# --------------------------------------------------------------- cursor ---

# A pointing hand, pixel by pixel, with the fingertip at (12, 1): the hot
# spot the program passes to QCursor, since Qt ignores the one in the file.
cat >"$work/hand.xpm" <<'XPM'
/* XPM */
static char *hand[] = {
"32 32 3 1",
". c None",
"# c #000000",
"o c #FFFFFF",
"................................",
"...........###..................",
"..........#ooo#.................",
"..........#ooo#.................",
"..........#ooo#.................",
"..........#ooo#.................",
"..........#ooo#.................",
"..........#ooo#.................",
"..........#ooo####..............",
"..........#ooo#ooo####..........",
"..........#ooo#ooo#ooo#.........",
"..........#ooo#ooo#ooo###.......",
"..........#ooo#ooo#ooo#oo#......",
".....###..#ooo#ooo#ooo#oo#......",
"....#ooo#.#ooo#ooo#ooo#oo#......",
".....#ooo##ooooooooooooooo#.....",
"......#ooo#oooooooooooooo#......",
".......#ooooooooooooooooo#......",
".......#ooooooooooooooooo#......",
"........#oooooooooooooooo#......",
"........#ooooooooooooooo#.......",
".........#oooooooooooooo#.......",
".........#ooooooooooooo#........",
"..........#oooooooooooo#........",
"..........#oooooooooooo#........",
"..........##############........",
"................................",
"................................",
"................................",
"................................",
"................................",
"................................"
};
XPM
convert "$work/hand.xpm" -strip "PNG32:$out/cursor/hand.png"
icotool -c --cursor -X 12 -Y 1 -o "$out/cursor/hand.cur" "$out/cursor/hand.png"

# The larger hands trace the same one as shapes: its outline through the
# centres of the outline pixels, and the lines between the fingers and at
# the thumb, each a 1x pixel thick. The hot spot is where the fingertip's
# top pixel lands, a 1x pixel's width below the top: (12, 1) at 1x.
hand_outline='10,2 11,1 13,1 14,2 14,8 17,8 18,9 21,9 22,10 22,11 24,11 25,12 25,14 26,15 25,16
  25,19 24,20 24,21 23,22 23,25 10,25 10,23 9,22 9,21 8,20 8,19 7,18 7,17 4,14 5,13 7,13 9,15
  10,15'
hand_lines=('14,8 14,14' '18,9 18,14' '22,11 22,14' '10,15 10,16')
for s in 2 3; do
  lines=()
  for line in "${hand_lines[@]}"; do lines+=(-draw "line $(points "$s" "$line")"); done
  convert -size "$((32 * s))x$((32 * s))" xc:none -stroke black -strokewidth "$s" \
    -fill white -draw "polygon $(points "$s" "$hand_outline")" \
    -fill none "${lines[@]}" \
    "${png_options[@]}" "PNG32:$(version_of "$out/cursor/hand.png" "$s")"
done

echo "Made the assets in $out"
