/*
 * Carries the body's answer out of a forked child in its exit status: 0 for true, 1 for false,
 * CANNOT_DROP when the rights stayed.
 */
#include "tests/support/unprivileged.h"

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t NOBODY = 65534;
constexpr int CANNOT_DROP = 2;

}  // namespace

std::optional<bool> run_unprivileged(const std::function<bool()>& body) {
  if (::geteuid() != 0) return body();
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first, since setgid is refused once the user is no longer root.
    if (::setgid(NOBODY) != 0 || ::setuid(NOBODY) != 0) ::_exit(CANNOT_DROP);
    ::_exit(body() ? 0 : 1);
  }
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return std::nullopt;
  }
  if (WEXITSTATUS(status) == CANNOT_DROP) return std::nullopt;
  return WEXITSTATUS(status) == 0;
}
