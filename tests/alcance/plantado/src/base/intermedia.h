#pragma once
#include "base/cabecera.h"
