#include "deflection.h"
namespace plankora {
Result<Deflection> ComputeMaxDeflection(const std::vector<TProlet>&, double, double) {
    return Error{"not yet"};
}
std::array<float, 3> SolveCubic(float, float, float, float) {
    return {0, 0, 0};
}
} // namespace plankora
