#include "model/tables/perk_tables.h"
