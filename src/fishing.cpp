#include "fishing.h"
