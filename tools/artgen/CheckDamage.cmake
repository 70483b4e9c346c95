# Damages copies of a generated folder one way at a time; `artgen --check` must fail on each and
# name the problem. Run by CTest: cmake -DARTGEN=<tool> -DSOURCE=<generated> -DWORK=<scratch> -P this.
function(expect_failure label expected)
  execute_process(COMMAND ${ARTGEN} --check ${WORK} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
  if(rc EQUAL 0)
    message(FATAL_ERROR "${label}: --check passed a damaged folder")
  endif()
  string(FIND "${err}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${label}: --check did not report \"${expected}\":\n${err}")
  endif()
endfunction()

function(fresh_copy)
  file(REMOVE_RECURSE ${WORK})
  file(COPY ${SOURCE}/ DESTINATION ${WORK})
endfunction()

fresh_copy()
execute_process(COMMAND ${ARTGEN} --check ${WORK} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the undamaged copy does not pass --check")
endif()

fresh_copy()
file(REMOVE ${WORK}/Audio/Explosion.wav)
expect_failure("missing sound" "Audio/Explosion.wav")

fresh_copy()
file(WRITE ${WORK}/Sprites/Coin.png "not an image")
expect_failure("corrupt image" "Sprites/Coin.png: IMG_Load failed")

fresh_copy()
file(READ ${WORK}/Atlas/RankIcon.atlas.json atlas)
string(REGEX REPLACE "\"rect\": \\[[^]]*\\]" "\"rect\": [0, 0, 99999, 8]" atlas "${atlas}")
file(WRITE ${WORK}/Atlas/RankIcon.atlas.json "${atlas}")
expect_failure("rect outside the image" "outside the")

fresh_copy()
file(READ ${WORK}/Atlas/UpPlane.atlas.json atlas)
string(REPLACE "\"plane07\"" "\"plane99\"" atlas "${atlas}")
file(WRITE ${WORK}/Atlas/UpPlane.atlas.json "${atlas}")
expect_failure("plane sprite renamed" "sprite \"plane07\" missing")

# Two planes drawn the same: the rect of level 6 pointed at level 5.
fresh_copy()
file(READ ${WORK}/Atlas/UpPlane.atlas.json atlas)
string(REGEX MATCH "\"name\": \"plane04\",[^]]*\\]" p4 "${atlas}")
string(REGEX MATCH "\"rect\": \\[[^]]*\\]" rect4 "${p4}")
string(REGEX MATCH "\"name\": \"plane05\",[^]]*\\]" p5 "${atlas}")
string(REGEX REPLACE "\"rect\": \\[[^]]*\\]" "${rect4}" p5new "${p5}")
string(REPLACE "${p5}" "${p5new}" atlas "${atlas}")
file(WRITE ${WORK}/Atlas/UpPlane.atlas.json "${atlas}")
expect_failure("identical planes" "look alike")

file(REMOVE_RECURSE ${WORK})
