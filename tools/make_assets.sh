#!/usr/bin/env bash
# Draws every picture, icon and cursor the trainer embeds, into assets/.
# The outputs are committed; run this again only to change the artwork.
# Pictures are PNG, which Qt reads without an image plugin; a picture the
# window shows stretched is made at the size it is shown (see "stretched"),
# and the large skins are Netpbm files that the program shows in place.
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
# out cleaner this way than as stroked arc paths.
#   waves OUT.png WIDTH HEIGHT CENTRE_X CENTRE_Y COLOUR STROKE RADIUS...
waves() {
  local out=$1 w=$2 h=$3 x=$4 y=$5 colour=$6 stroke=$7 r
  shift 7
  local rings=()
  for r; do rings+=(-draw "circle $x,$y $((x + r)),$y"); done
  convert -size "${w}x${h}" xc:none -fill none -stroke "$colour" -strokewidth "$stroke" "${rings[@]}" \
    \( -size "${w}x${h}" xc:none -fill white \
       -draw "polygon $x,$y $((x + w)),$((y - w)) $((x + w)),$((y + w))" \) \
    -compose DstIn -composite "$out"
}

# ---------------------------------------------------------------- skins ---

# A soft grey mottle with fine grain, 0 to 1, for mapping onto colours:
# coarse noise enlarged and blurred, then fresh fine noise on top.
#   mottle WIDTH HEIGHT SEED GRAIN
mottle() {
  echo "( -size $(($1 / 20))x$(($2 / 20)) xc:gray50 -attenuate 1 -seed $3 +noise Random"
  echo "  -channel G -separate +channel -resize $1x$2! -blur 0x12 -auto-level"
  echo "  -attenuate $4 -seed $(($3 + 1)) +noise Gaussian -colorspace sRGB )"
}

# Thin straight scratches: a few bright specks smeared along one angle.
#   scratches SEED DENSITY LENGTH ANGLE STRENGTH
scratches() {
  echo "( -size 852x583 xc:black -attenuate 1 -seed $1 +noise Random"
  echo "  -channel G -separate +channel -threshold $2"
  echo "  -motion-blur 0x$3+$4 -auto-level -level 0,40% -evaluate multiply $5 )"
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

# Dark grey scratched texture behind the whole main window, saved with the
# older GIF87a header: a picture without transparency needs nothing newer.
# shellcheck disable=SC2046
convert $(mottle 852 583 10 0.4) +level-colors '#2f2f2f,#414141' \
  $(scratches 12 99.985% 70 28 0.22) -compose Screen -composite \
  $(scratches 13 99.99% 40 157 0.25) -compose Screen -composite \
  $(scratches 14 99.97% 12 75 0.18) -compose Screen -composite \
  $(scratches 15 99.995% 120 20 0.30) -compose Screen -composite \
  -colorspace Gray -colors 64 GIF87:"$out/skin/dark_big.gif"

# Very light grey paper behind the panels and both frames.
# shellcheck disable=SC2046
convert $(mottle 852 583 20 0.3) +level-colors '#dcdcdc,#eeeeee' \
  -colorspace Gray -colors 32 "$out/skin/grey_big.gif"
convert "$out/skin/grey_big.gif" -strip "PGM:$out/skin/grey_big.pgm"

# Sand: a warm base with fine light and dark grains.
# shellcheck disable=SC2046
convert $(mottle 436 583 30 0.9) +level-colors '#c4ab7a,#e6d3ab' \
  -colors 128 "$out/skin/sand_mid.gif"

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
# looks as it did when the program stretched the full-size one.
#   stretched MASTER WIDTH_TWIPS HEIGHT_TWIPS PGM|PPM OUT
stretched() {
  convert "$1" -scale "$(px "$2")x$(px "$3")!" -depth 8 -strip "$4:$5"
}
stretched "$out/skin/dark_big.gif" "${background_twips[@]}" PGM "$out/skin/dark_big_background.pgm"
stretched "$out/skin/grey_big.gif" "${panel_twips[@]}" PGM "$out/skin/grey_big_panel.pgm"
stretched "$out/skin/sand_mid.gif" "${menu_panel_twips[@]}" PPM "$out/skin/sand_mid_panel.ppm"

# Button faces: a soft vertical gradient with a one-pixel bevel. The pressed
# face is darker and sunken; the disabled one nearly white and flat.
#   button_face TOP BOTTOM OUT.png [BEVEL OPTIONS...]
button_face() {
  local top=$1 bottom=$2 file=$3
  shift 3
  convert -size 256x49 gradient:"$top-$bottom" "$@" -colors 64 "$work/face.gif"
  few_colours "$work/face.gif" "$file"
}
button_face '#f2f2f2' '#cbcbcb' "$out/skin/cmd_grey.png" -raise 1
button_face '#a9a9a9' '#bdbdbd' "$out/skin/cmd_grey_down.png" +raise 1
button_face '#fbfbfb' '#f1f1f1' "$out/skin/cmd_grey_disabled.png"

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
# that it is said once; the mark keeps to the top, clear of the name.
#   logo WIDTH HEIGHT MARK MARK_CENTRE_X PLATE BLEND OUT.png
# PLATE is the colour of a plate with a rounded border behind the mark, so
# that the name reads on the dark main window, or none: the splash's white
# card is plate enough. BLEND is the colour the logo's edges stand on.
logo() {
  local w=$1 h=$2 mark=$3 centre=$4 plate=$5 backing=()
  [[ $plate == none ]] ||
    backing=(-fill "$plate" -stroke '#9a9a9a' -draw "roundrectangle 0,0 $((w - 1)),$((h - 1)) 5,5")
  convert -size "${w}x${h}" xc:none "${backing[@]}" \
    \( "$work/mark.png" -resize "${mark}x${mark}" \) \
    -gravity northwest -geometry "+$((centre - mark / 2))+3" -composite \
    "$work/logo.png"
  to_png_on "$work/logo.png" "$6" "$7"
}
# The splash's label shows "Korvanta" from 38 pixels across and 29 down.
logo 95 44 24 60 none '#fdfdfb' "$out/splash/logo.png"
# The main window's label prints "Korvanta 2026" from 24 to 97 pixels across
# and from 32 down.
logo 102 57 28 60 "$plate" '#3a3a3a' "$out/main/logo.png"

# --------------------------------------------------------------- splash ---

# White card; the artwork keeps to the left third, where no text stands. An
# accent line at the foot runs under the maker's name; the logo over it is
# the mark alone, with no plate whose edge the line would seem to cut.
waves "$work/splash_waves.png" 302 145 62 38 'rgba(255,255,255,0.55)' 3 16 28
convert -size 302x145 xc:'#fdfdfb' \
  \( -size 145x120 gradient:"$blue_top-$blue_bottom" -rotate -90 \
     \( -size 120x145 xc:black -fill white -draw 'ellipse -10,72 118,110 0,360' -blur 0x0.6 \) \
     -alpha off -compose CopyOpacity -composite \) \
  -compose Over -composite \
  -font "$font" -fill 'rgba(255,255,255,0.30)' \
  -pointsize 64 -annotate +8+64 A -pointsize 46 -annotate +50+118 z \
  -pointsize 40 -annotate +12+136 7 \
  "$work/splash_waves.png" -compose Over -composite \
  -stroke "$accent" -strokewidth 2 -draw 'line 120,143 300,143' \
  -quality 92 "$work/splash.jpg"
convert "$work/splash.jpg" -strip "$work/background.jpg"
# Kept as the JPEG decodes, decoded by the same method as Qt's JPEG reader.
convert -define jpeg:dct-method=islow "$work/background.jpg" "${png_options[@]}" \
  "PNG24:$out/splash/background.png"

# ---------------------------------------------------------------- flags ---

# Drawn at ten times their size and averaged down, so the thin crosses of
# the Union flag still show at 16 x 10.
convert -size 160x100 xc:'#012169' \
  -stroke white -strokewidth 20 -draw 'line 0,0 160,100' -draw 'line 0,100 160,0' \
  -stroke '#c8102e' -strokewidth 7 -draw 'line 0,0 160,100' -draw 'line 0,100 160,0' \
  -stroke none -fill white -draw 'rectangle 63,0 96,99' -draw 'rectangle 0,33 159,66' \
  -fill '#c8102e' -draw 'rectangle 70,0 89,99' -draw 'rectangle 0,40 159,59' \
  -filter Box -resize 16x10! -colors 32 "$work/flag_en.gif"
few_colours "$work/flag_en.gif" "$out/main/flag_en.png"

convert -size 150x100 xc:white \
  -fill '#d7141a' -draw 'rectangle 0,50 149,99' \
  -fill '#11457e' -draw 'polygon 0,0 75,50 0,99' \
  -filter Box -resize 15x10! -colors 32 "$work/flag_cz.gif"
few_colours "$work/flag_cz.gif" "$out/main/flag_cz.png"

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

# ----------------------------------------------------------- loudspeaker ---

# A loudspeaker with two sound waves, drawn at four times its size.
#   speaker WIDTH HEIGHT OUT.png   (the drawing is centred in the area)
waves "$work/speaker_waves.png" 200 108 96 54 "$blue_bottom" 9 28 52
speaker() {
  convert -size 200x108 xc:none \
    -fill '#3a3a3a' -stroke '#1e1e1e' -strokewidth 3 \
    -draw 'roundrectangle 44,38 70,70 3,3' -draw 'polygon 70,38 98,12 98,96 70,70' \
    "$work/speaker_waves.png" -composite \
    -trim +repage -resize "$1x$2" -background none -gravity center -extent "$1x$2" \
    "$3"
}

# The word sits under the speaker; both are blended against the light grey
# of the practice screen they are shown on.
speaker 50 28 "$work/listen_speaker.png"
convert -size 50x41 xc:none "$work/listen_speaker.png" -gravity north -composite \
  \( -background none -fill '#1f3550' -font "$font" -size 48x13 -gravity center \
     label:Listen \) -gravity south -geometry +0+0 -composite \
  "$work/listen.png"
to_png_on "$work/listen.png" '#e5e5e5' "$out/main/listen.png"

speaker 24 27 "$work/speaker_small.png"
to_png_on "$work/speaker_small.png" '#e5e5e5' "$out/main/speaker_small.png"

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

echo "Made the assets in $out"
