# Plays one corpus case with ink-play and fails unless the transcript matches byte for byte.
get_filename_component(out_dir "${OUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
execute_process(
  COMMAND "${PLAY}" --max-rounds "${MAX_ROUNDS}" "${CASE}/story.json"
  INPUT_FILE "${CASE}/input.txt"
  OUTPUT_FILE "${OUT}"
  ERROR_VARIABLE play_errors
  RESULT_VARIABLE play_result)
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E compare_files "${OUT}" "${EXPECTED}"
  RESULT_VARIABLE differs)
if(differs)
  file(READ "${OUT}" got)
  file(READ "${EXPECTED}" expected)
  message(FATAL_ERROR "transcript differs for ${CASE}\n--- expected\n${expected}\n--- got\n${got}\n--- stderr\n${play_errors}")
endif()
if(NOT play_result EQUAL 0)
  message(FATAL_ERROR "ink-play reported errors for ${CASE}:\n${play_errors}")
endif()
