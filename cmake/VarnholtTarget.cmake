# Warnings, and the sanitizers when asked, for every target of the game's own code.
# The asset generator is left out of the sanitizers so that it stays fast in every preset.
# The fuzz build adds libFuzzer's coverage to the sanitizers.
function(varnholt_target target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(VARNHOLT_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(VARNHOLT_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()
