#include "species_pictures.h"
