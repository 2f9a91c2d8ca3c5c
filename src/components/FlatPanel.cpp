#include "FlatPanel.h"
