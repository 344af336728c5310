# Compiles a file into a target as read-only bytes. The symbols are
# quill_asset_<symbol> and quill_asset_<symbol>_size; rt::EmbeddedAsset reads them.
function(embed_asset target symbol file)
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
  file(WRITE "${out}.in"
"// Generated: embeds ${file}\n"
"#include <cstddef>\n"
"__asm__(\".section .rodata\\n\"\n"
"        \".global quill_asset_${symbol}\\n\"\n"
"        \".balign 16\\n\"\n"
"        \"quill_asset_${symbol}:\\n\"\n"
"        \".incbin \\\"${file}\\\"\\n\"\n"
"        \"quill_asset_${symbol}_end:\\n\"\n"
"        \".byte 0\\n\"\n"
"        \".balign 8\\n\"\n"
"        \".global quill_asset_${symbol}_size\\n\"\n"
"        \"quill_asset_${symbol}_size:\\n\"\n"
"        \".quad quill_asset_${symbol}_end - quill_asset_${symbol}\\n\"\n"
"        \".previous\\n\");\n")
  configure_file("${out}.in" "${out}" COPYONLY)
  set_source_files_properties("${out}" PROPERTIES OBJECT_DEPENDS "${file}")
  target_sources(${target} PRIVATE "${out}")
endfunction()
