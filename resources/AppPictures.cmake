# The one list of the application's pictures: the icon's sizes and the glyphs'
# names. CMake compiles and installs them from here, and the code that draws,
# loads and checks them reads the same lists from the generated AppPictures.h.
set(KOLVAR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KOLVAR_GLYPHS back stop forward move new save help exit tick)

string(JOIN ", " KOLVAR_ICON_SIZES_LIST ${KOLVAR_ICON_SIZES})
list(TRANSFORM KOLVAR_GLYPHS PREPEND "\"" OUTPUT_VARIABLE quoted_glyphs)
list(TRANSFORM quoted_glyphs APPEND "\"")
string(JOIN ", " KOLVAR_GLYPHS_LIST ${quoted_glyphs})
configure_file(${CMAKE_CURRENT_LIST_DIR}/AppPictures.h.in
  ${PROJECT_BINARY_DIR}/generated/resources/AppPictures.h @ONLY)
add_library(kolvar_app_picture_names INTERFACE)
target_include_directories(kolvar_app_picture_names INTERFACE ${PROJECT_BINARY_DIR}/generated)
