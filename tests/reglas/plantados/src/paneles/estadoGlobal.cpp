// A page reaching for the run's project instead of being handed it, in each form.
namespace complemento {
struct EstadoComun {
  void* proyecto = nullptr;
};
EstadoComun& vg();
}  // namespace complemento

bool hayProyecto() { return complemento::vg().proyecto != nullptr; }  // plantado: estadoGlobal
namespace complemento {
// plantado+1: estadoGlobal
bool hayProyecto2() { return vg
                          ().proyecto != nullptr; }
}  // namespace complemento
auto* const estado = &complemento::vg;  // plantado: estadoGlobal
