// Planted: a page reaching for the run's project instead of being handed it.
bool hayProyecto() { return complemento::vg().proyecto != nullptr; }
