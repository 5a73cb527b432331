#include "model/deck.h"
