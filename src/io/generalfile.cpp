#include "generalfile.h"
