#include <cstdio>
#include <fstream>

#include "app/manual_page.h"

// Writes the manual page to the file named by the first argument.
int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: brevask_manual FILE VERSION DATE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << ManualPage::troff(argv[2], argv[3]);
  out.close();
  if (!out) {
    std::fprintf(stderr, "brevask_manual: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
