% VIII-2 4.18.10.4: a step that does not apply to the configuration.


 MOMENT ARM (4.18.10.4 step 5)
 Configuration { : not applicable, the term is 0.
