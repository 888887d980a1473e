# game_third_party(<name> <licence>): records a library the game links, beside the line that
# finds it, so the credits name exactly what the game is built with.
function(game_third_party name licence)
  set_property(GLOBAL APPEND PROPERTY GAME_THIRD_PARTY_NAMES "${name}")
  set_property(GLOBAL APPEND PROPERTY GAME_THIRD_PARTY_LICENCES "${licence}")
endfunction()

# Writes the recorded libraries as C++ initialisers for the credits; the file only changes when
# the list does, so a reconfigure rebuilds nothing.
function(game_write_third_party_list path)
  get_property(names GLOBAL PROPERTY GAME_THIRD_PARTY_NAMES)
  get_property(licences GLOBAL PROPERTY GAME_THIRD_PARTY_LICENCES)
  set(text "// Written by the build from its game_third_party() calls.\n")
  foreach(name licence IN ZIP_LISTS names licences)
    string(APPEND text "{\"${name}\", \"${licence}\"},\n")
  endforeach()
  file(WRITE "${path}.new" "${text}")
  file(COPY_FILE "${path}.new" "${path}" ONLY_IF_DIFFERENT)
endfunction()
