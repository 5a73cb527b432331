#include "model/tables/extra_card_tables.h"
