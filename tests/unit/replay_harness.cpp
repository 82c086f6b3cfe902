/*
 * Runs a replay script as a separate process in its own temporary folder and turns what it printed
 * into lines that tests can search. RunReplay writes the script, has a shell copy the assets and
 * start the replay, then reads both output files back into a ReplayResult. The search methods and
 * FieldOf work on text already read, so they start no process.
 */
#include "replay_harness.h"

#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

std::string Env(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : fallback;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

bool ReplayResult::Has(const std::string& line) const {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

std::vector<std::string> ReplayResult::Matching(const std::string& part) const {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) out.push_back(l);
  return out;
}

std::string ReplayResult::Last(const std::string& part) const {
  auto all = Matching(part);
  return all.empty() ? std::string() : all.back();
}

// The blank in front keeps a field from matching the tail of a longer name. In "Form1 visible=1"
// the blank is at 5, so the value starts at 5 + 7 + 2 = 14. At the line's end the length comes
// from npos, and substr cuts it to what is left.
std::string FieldOf(const std::string& line, const std::string& field) {
  const std::size_t at = line.find(" " + field + "=");
  if (at == std::string::npos) return "<none>";
  const std::size_t from = at + field.size() + 2;
  if (from < line.size() && line[from] == '"') return line.substr(from + 1, line.find('"', from + 1) - from - 1);
  return line.substr(from, line.find(' ', from) - from);
}

std::string Repeat(const std::string& line, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += line;
  return s;
}

ReplayResult RunReplay(const std::string& script, const std::string& prepare) {
  const std::string runtime = Env("TARNU_RUNTIME_DIR", TARNU_RUNTIME_DEFAULT);
  const std::string replay = Env("TARNU_REPLAY", TARNU_REPLAY_DEFAULT);
  std::array<char, 64> dir{};
  std::snprintf(dir.data(), dir.size(), "/tmp/tarnu-replay-XXXXXX");
  if (mkdtemp(dir.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  const std::string folder = dir.data();
  std::ofstream(folder + "/script.replay", std::ios::binary) << script;
  std::string command = "cd '" + folder + "' && cp -r '" + runtime + "/bmp' '" + runtime + "/viones' '" + runtime +
                        "/sfx' '" + runtime + "/fonts' . && ";
  // The parentheses keep a cd or a list of commands in prepare to itself; if it fails, the replay
  // does not start and its status becomes the exit code.
  if (!prepare.empty()) command += "( " + prepare + " ) && ";
  command += "'" + replay + "' script.replay > out.txt 2> err.txt";
  const int status = std::system(command.c_str());
  ReplayResult r;
  r.folder = folder;
  // A shared_ptr calls its deleter even for a null pointer, so this one owns nothing but the duty
  // to remove the folder.
  r.removeFolder = std::shared_ptr<void>(nullptr, [folder](void*) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream out(ReadFile(folder + "/out.txt"));
  for (std::string line; std::getline(out, line);) r.lines.push_back(line);
  r.stderrText = ReadFile(folder + "/err.txt");
  return r;
}

}  // namespace testing_support
