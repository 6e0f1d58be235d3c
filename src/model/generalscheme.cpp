#include "generalscheme.h"
namespace plankora {
Result<GeneralSolution> SolveGeneralScheme(const GeneralSchemeInput&) { return Error{"not yet"}; }
bool IsRefusedConfiguration(int, int, int) { return false; }
}
