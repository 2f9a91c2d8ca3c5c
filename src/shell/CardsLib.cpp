#include "CardsLib.h"
