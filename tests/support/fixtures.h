// The sample files under tests/data, byte for byte.
#pragma once

#include <string>

#include "support/temp_folder.h"

namespace tk::test {

inline std::string Fixture(const std::string& name) {
  return ReadFileBytes(std::string(TK_TEST_DATA) + "/" + name);
}

}  // namespace tk::test
