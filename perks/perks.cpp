#include "perks/perks.h"
