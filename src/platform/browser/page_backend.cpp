#include "platform/browser/page_backend.h"

#include <emscripten.h>

namespace platform {

namespace {

// The game names its files relative to the folder it runs in.
std::string InPlayerFolder(const std::string& path) {
  if (!path.empty() && path.front() == '/') return path;
  std::string_view name = path;
  while (name.substr(0, 2) == "./") name.remove_prefix(2);
  return std::string(kPlayerFolder) + "/" + std::string(name);
}

}  // namespace

bool PageBackend::PlayerFilesIn() { return EM_ASM_INT({ return Module.playerFilesIn ? 1 : 0; }) != 0; }

int PageBackend::ReadFileStart(const std::string& path, std::size_t limit, std::string& out) {
  return SdlBackend::ReadFileStart(InPlayerFolder(path), limit, out);
}

int PageBackend::ReplaceFile(const std::string& path, const std::string& tempPath, std::string_view bytes) {
  const int code = SdlBackend::ReplaceFile(InPlayerFolder(path), InPlayerFolder(tempPath), bytes);
  // The file is whole in the page's memory now; the page stores the folder in
  // IndexedDB in one transaction, so a closed tab keeps the old record or the new.
  if (code == 0) EM_ASM({ Module.persistPlayerFiles(); });
  return code;
}

}  // namespace platform
