#include "perks/perks_data.h"
