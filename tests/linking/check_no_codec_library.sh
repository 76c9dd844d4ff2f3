#!/usr/bin/env bash
# Reads a built executable and checks that it needs no image codec library: the pictures of its
# first frame are built into it ready to draw, so every library it needs is one the dynamic linker
# binds at start for nothing. The toolkit's own libraries must be there, or the list was not read.
set -u
program=$1
needed=$(readelf -dW "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
if ! grep -q '^libQt6Core\.' <<<"$needed"; then
  echo "cannot read the libraries $program needs"
  exit 1
fi
codecs=$(grep -E '^lib(gif|jpeg|turbojpeg|png|tiff|webp|openjp2|jxl)' <<<"$needed")
if [ -n "$codecs" ]; then
  echo "$program needs codec libraries: $codecs"
  exit 1
fi
echo "ok: no codec library among" $needed
