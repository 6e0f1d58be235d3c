#include "spansolution.h"
namespace plankora {
Status SolveSpans(std::vector<TProlet>&, const std::vector<std::int32_t>&) { return Error{"not yet"}; }
double MomentAt(const TProlet&, double, double) { return 0; }
}
