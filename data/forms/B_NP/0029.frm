% VIII-2 4.5: the local membrane stress at the external pressure against the
% allowable compressive stress of the host; equal is acceptable.


 Allowable compressive stress of the host, Sa ......... {
 PL = {                  <= Sa = {                  {
