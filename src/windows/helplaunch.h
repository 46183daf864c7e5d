#pragma once
// The help document "squamora.htm" in the working directory, opened with the
// desktop's default program for it. Nothing is reported when that fails.

namespace squamora {

void LaunchHelpDocument();

}  // namespace squamora
