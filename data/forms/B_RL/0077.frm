% VIII-2 4.18.10.4: a step that does not apply to the configuration.


 SHELL PRESSURE P*s (4.18.10.4 step 6)
 Configuration { : not applicable, the term is 0.
