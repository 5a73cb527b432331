#pragma once

#include <functional>
#include <optional>

// Root may read and write any file, so a test of missing rights runs its body in a child that
// has dropped them to user nobody's. The body's answer, or nothing when the rights could not be
// dropped or the child did not finish. Without root the body runs in this process.
std::optional<bool> run_unprivileged(const std::function<bool()>& body);
