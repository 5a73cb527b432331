# Runs brevask once per scripted option, each in an empty data folder of its own, and fails if
# any of them wrote the view-state file: a scripted run never shows the help by itself nor
# keeps the window.
# usage: cmake -DBREVASK=PROGRAM -DWORK=FOLDER -P scripted_runs_greet_nobody.cmake
# One run a line, its words joined by "|".
set(RUNS
  "--screenshot|${WORK}/shot.png"
  "--screenshot|${WORK}/shot.png|--show|help"
  "--exercise|3|--seed|1"
  "--quit-after-first-frame")
set(index 0)
foreach(run IN LISTS RUNS)
  string(REPLACE "|" ";" arguments "${run}")
  set(data "${WORK}/data${index}")
  file(REMOVE_RECURSE "${data}")
  file(MAKE_DIRECTORY "${data}")
  set(ENV{BREVASK_DATA_DIR} "${data}")
  execute_process(COMMAND "${BREVASK}" ${arguments} RESULT_VARIABLE result OUTPUT_QUIET
                  ERROR_QUIET)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "brevask ${arguments} failed: ${result}")
  endif()
  if(EXISTS "${data}/brevask_view.cfg")
    message(FATAL_ERROR "brevask ${arguments} wrote brevask_view.cfg")
  endif()
  math(EXPR index "${index} + 1")
endforeach()
