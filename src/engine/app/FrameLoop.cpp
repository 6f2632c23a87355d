// Where the frames of a whole run come from on the desktop: this thread, one after another.
#include "engine/app/Application.h"

namespace engine {

int Application::RunThen(const RunLimits& limits, const std::function<int(std::int64_t)>& done) {
    return done(Run(limits));
}

}  // namespace engine
