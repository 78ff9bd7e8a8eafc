// The words of SKIRT_RESULTS are named beside the skirt calculation that
// writes them.
#pragma once

#include "parts/assembly/skirt_words.h"
