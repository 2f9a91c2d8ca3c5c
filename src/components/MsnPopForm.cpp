#include "MsnPopForm.h"
