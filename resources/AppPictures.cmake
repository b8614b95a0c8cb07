# The one list of the application's pictures: the icon's sizes, the glyphs'
# names and the pixel ratios every picture is also drawn for (as NAME@2x.png,
# NAME@3x.png beside NAME.png, which Qt picks up by itself). CMake compiles and
# installs them from here, and the code that draws, loads and checks them
# reads the same lists from the generated AppPictures.h.
set(KOLVAR_ICON_SIZES 16 22 24 32 48 64 128 256)
set(KOLVAR_GLYPHS back stop forward move new save help exit tick)
set(KOLVAR_PICTURE_RATIOS 2 3)

# kolvar_with_ratio_variants(OUT file...): the files and their @2x, @3x variants.
function(kolvar_with_ratio_variants out)
  set(files)
  foreach(file IN LISTS ARGN)
    list(APPEND files ${file})
    foreach(ratio IN LISTS KOLVAR_PICTURE_RATIOS)
      string(REGEX REPLACE "(\\.[^./]+)$" "@${ratio}x\\1" variant ${file})
      list(APPEND files ${variant})
    endforeach()
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

string(JOIN ", " KOLVAR_ICON_SIZES_LIST ${KOLVAR_ICON_SIZES})
list(TRANSFORM KOLVAR_GLYPHS PREPEND "\"" OUTPUT_VARIABLE quoted_glyphs)
list(TRANSFORM quoted_glyphs APPEND "\"")
string(JOIN ", " KOLVAR_GLYPHS_LIST ${quoted_glyphs})
string(JOIN ", " KOLVAR_PICTURE_RATIOS_LIST ${KOLVAR_PICTURE_RATIOS})
configure_file(${CMAKE_CURRENT_LIST_DIR}/AppPictures.h.in
  ${PROJECT_BINARY_DIR}/generated/resources/AppPictures.h @ONLY)
add_library(kolvar_app_picture_names INTERFACE)
target_include_directories(kolvar_app_picture_names INTERFACE ${PROJECT_BINARY_DIR}/generated)
