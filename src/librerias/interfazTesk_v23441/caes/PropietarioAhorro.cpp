/*
 * Holds the contact data of the owner of the savings and of an optional representative, and turns
 * each into a dictionary. The records form a chain of one-to-one links: the owner points to the
 * project and the representative points to the owner. The owner's fields are declared as required,
 * while the representative's personal data may be left out.
 */
#include "librerias/interfazTesk_v23441/caes/PropietarioAhorro.h"

#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk::caes {

using comun::Valor;
using namespace modelosBase;

namespace {

// Lets a field that holds something other than text still be joined into a string.
std::string texto(const Valor& v) { return v.esTexto() ? v.texto() : v.str(); }

}  // namespace

const Clase& PropietarioAhorro::clase() {
  static const Clase c(Clase::Tipo<PropietarioAhorro>{}, "PropietarioAhorro", {&Model::clase()}, [](Clase& c) {
    using P = PropietarioAhorro;
    // The project link is built from the descriptor returned by claseProyecto(), whereas the
    // representative's link below names its model as a template argument. The postal code is a
    // text field, which preserves leading zeros such as 01234.
    c.registroPropio()
        .campo("proyecto", &P::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("propietarioAhorro"))
        .campo("nombreYApellidos", &P::nombreYApellidos,
               CharField().max_length(100).required().verbose_name("Nombre y apellidos o razón social"))
        .campo("nif", &P::nif, CharField().verbose_name("NIF/NIE").max_length(9).required())
        .campo("direccion", &P::direccion, CharField().max_length(200).verbose_name("Dirección").required())
        .campo("localidad", &P::localidad, CharField().max_length(200).verbose_name("Localidad").required())
        .campo("codigoPostal", &P::codigoPostal, CharField().max_length(5).verbose_name("Código Postal").required())
        .campo("provincia", &P::provincia, CharField().max_length(200).verbose_name("Provincia").required())
        .campo("telefono", &P::telefono, CharField().max_length(200).verbose_name("Teléfono").required())
        .campo("email", &P::email, CharField().max_length(200).verbose_name("Correo electrónico").required())
        .campo("titularCuentaBancaria", &P::titularCuentaBancaria,
               CharField().max_length(100).verbose_name("Titular de la cuenta").required())
        .campo("Iban", &P::Iban, CharField().max_length(200).verbose_name("IBAN").required());
  });
  return c;
}

// Joins the parts as "direccion, codigoPostal, localidad (provincia)". Empty parts are not
// skipped, so their commas and brackets remain.
std::string PropietarioAhorro::direccionCompleta() const {
  return texto(direccion) + ", " + texto(codigoPostal) + ", " + texto(localidad) + " (" + texto(provincia) + ")";
}

// The key "direccion" carries the full joined address, not the field of that name. The account
// holder and the IBAN are left out of the dictionary, so code that needs them must read the fields
// themselves.
Valor PropietarioAhorro::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("nombreYApellidos"), nombreYApellidos);
  d.dicc().asignar(Valor("nif"), nif);
  d.dicc().asignar(Valor("direccion"), Valor(direccionCompleta()));
  d.dicc().asignar(Valor("telefono"), telefono);
  d.dicc().asignar(Valor("email"), email);
  return d;
}

const Clase& RepresentanteAhorro::clase() {
  static const Clase c(Clase::Tipo<RepresentanteAhorro>{}, "RepresentanteAhorro", {&Model::clase()}, [](Clase& c) {
    using R = RepresentanteAhorro;
    // The limits differ from the owner's: nif accepts 100 characters here against 9 there. The
    // related name "representante" is the way back from an owner to this record.
    c.registroPropio()
        .campo("nombreYApellidos", &R::nombreYApellidos,
               CharField().max_length(100).verbose_name("Nombre y apellidos o razón social").required(false))
        .campo("nif", &R::nif, CharField().verbose_name("NIF/NIE").max_length(100).required(false))
        .campo("direccion", &R::direccion, CharField().max_length(200).verbose_name("Dirección").required(false))
        .campo("email", &R::email, CharField().max_length(250).verbose_name("Correo electrónico").required(false))
        .campo("telefono", &R::telefono, CharField().verbose_name("Teléfono").max_length(250).required(false))
        .campo("propietarioAhorro", &R::propietarioAhorro,
               OneToOneField<PropietarioAhorro>().related_name("representante"));
  });
  return c;
}

// Here "direccion" is the plain field, since a representative has no separate postal code, town or
// province. Values are passed on without conversion to text, so an optional field left unset
// reaches the dictionary as it is.
Valor RepresentanteAhorro::get_dict_datos() const {
  Valor d = Valor::diccionario();
  d.dicc().asignar(Valor("nombreYApellidos"), nombreYApellidos);
  d.dicc().asignar(Valor("nif"), nif);
  d.dicc().asignar(Valor("direccion"), direccion);
  d.dicc().asignar(Valor("telefono"), telefono);
  d.dicc().asignar(Valor("email"), email);
  return d;
}

}  // namespace interfazTesk::caes
