# Writes every picture of src/res/images into one script (pictures.js: ohmboxPictures[number]
# is the SVG's text). The drawings are in currentColor on no paper of their own, so inline in
# the page they take the text colour of the palette, light or dark; the colour code's bands
# keep their real colours.
file(GLOB pictures ${IMAGES}/bitmap_*.svg)
list(SORT pictures)
set(out "// Generated from src/res/images at build time.\nglobalThis.ohmboxPictures = {\n")
foreach(picture ${pictures})
  get_filename_component(name ${picture} NAME_WE)
  string(REPLACE "bitmap_" "" number ${name})
  file(READ ${picture} svg)
  string(REGEX REPLACE "<\\?xml[^>]*>\n?" "" svg "${svg}")
  string(REPLACE "\\" "\\\\" svg "${svg}")
  string(REPLACE "`" "\\`" svg "${svg}")
  string(REPLACE "\${" "\\\${" svg "${svg}")
  string(APPEND out "  ${number}: `${svg}`,\n")
endforeach()
string(APPEND out "};\n")
file(WRITE ${OUT} "${out}")
