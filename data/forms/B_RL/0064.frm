% VIII-2 4.18.10.4: a step that does not apply to the configuration.


 CHANNEL COEFFICIENTS (4.18.10.4 step 1)
 Configuration { : not applicable, the term is 0.
