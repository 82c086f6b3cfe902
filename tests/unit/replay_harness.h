// Runs tarnu-replay on a script in a scratch copy of the runtime folder and
// hands back what it printed, for tests that check the game as played.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace testing_support {

struct ReplayResult {
  std::vector<std::string> lines;  // stdout, one entry per line
  std::string stderrText;
  int exitCode = -1;
  std::string folder;  // the scratch folder it ran in (RECORD.TXT, shots); removed with the last copy
  std::shared_ptr<void> removeFolder;

  // True when some line equals `line` exactly.
  bool Has(const std::string& line) const;
  // The lines that contain `part`.
  std::vector<std::string> Matching(const std::string& part) const;
  // The last line that starts with "<time> <what>"; empty when none.
  std::string Last(const std::string& part) const;
};

// The value of ` field=…` (or ` field="…"`, unquoted) in one print line; "<none>" when absent.
std::string FieldOf(const std::string& line, const std::string& field);
// The same script line `times` times.
std::string Repeat(const std::string& line, int times);

// `prepare` runs in the scratch folder before the game starts (a shell command).
ReplayResult RunReplay(const std::string& script, const std::string& prepare = "");

}  // namespace testing_support
