#include "XPBarMenu.h"
